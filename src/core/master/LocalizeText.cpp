/*
 * Replaces a label's text once, in Start, and only when the language code is 1; without a ui::Text
 * on the same object it warns and changes nothing.
 */
#include "core/master/LocalizeText.h"

#include "core/master/Localization.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace rw {

void LocalizeText::Start() {
    if (Localization::GetLocalizeCode() != 1) return;
    auto* label = gameObject()->GetComponent<ui::Text>();
    if (!label) {
        Log::WarnOnce("LocalizeText on \"" + gameObject()->name + "\" has no label");
        return;
    }
    label->SetText(englishText);
    if (englishFontSize != 0) label->fontSize = float(englishFontSize);
}

} // namespace rw
