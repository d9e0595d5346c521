#include "shell/GameRegistry.h"

namespace rw {

void RegisterAds() {}

} // namespace rw
