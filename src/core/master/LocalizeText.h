#pragma once
#include "platform/Component.h"

#include <string>

namespace rw {

// Sits beside a label authored in Japanese. When its scene starts on a non-Japanese device it
// swaps in englishText and, unless englishFontSize is 0, the English font size.
class LocalizeText : public Component {
public:
    std::string englishText;
    int englishFontSize = 0; // 0 keeps the label's size

    void Start() override;
};

} // namespace rw
