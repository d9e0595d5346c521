#include "shell/GameRegistry.h"

namespace rw {

void RegisterMap() {}

} // namespace rw
