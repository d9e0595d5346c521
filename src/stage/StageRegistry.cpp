#include "shell/GameRegistry.h"

namespace rw {

void RegisterStage() {}

} // namespace rw
