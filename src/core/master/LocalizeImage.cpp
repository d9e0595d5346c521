/*
 * Swaps the sprite once, in Start, when the language code is 1, so a later language change leaves
 * the picture as it is.
 */
#include "core/master/LocalizeImage.h"

#include "core/master/Localization.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"

namespace rw {

void LocalizeImage::Start() {
    if (Localization::GetLocalizeCode() != 1) return;
    auto* image = gameObject()->GetComponent<ui::Image>();
    if (!image) {
        Log::WarnOnce("LocalizeImage on \"" + gameObject()->name + "\" has no image");
        return;
    }
    image->sprite = englishSprite;
}

} // namespace rw
