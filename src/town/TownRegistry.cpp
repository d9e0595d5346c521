#include "shell/GameRegistry.h"

namespace rw {

void RegisterTown() {}

} // namespace rw
