#include "shell/GameRegistry.h"

namespace rw {

void RegisterArt() {}

} // namespace rw
