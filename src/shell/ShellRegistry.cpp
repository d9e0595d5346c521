#include "shell/GameRegistry.h"

namespace rw {

void RegisterShell() {}

} // namespace rw
