#include "platform/HostStorage.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rw {

void HostStorage::Flush() {
#ifdef __EMSCRIPTEN__
    // The page's script (web/pre.js) copies the mounted directory out, one copy at a time.
    EM_ASM({
        if (Module['rwFlushStorage']) Module['rwFlushStorage']();
    });
#endif
}

} // namespace rw
