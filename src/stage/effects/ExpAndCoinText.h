#pragma once
#include "platform/Component.h"

namespace rw {
namespace ui {
class Text;
}

// Reward text after a defeat: experience in magenta, coins in yellow on a second line.
class ExpAndCoinText : public Component {
public:
    ui::Text* valueText = nullptr;

    void Awake() override;
    void ShowExpAndCoinText(int exp, int coin);
    static std::string Compose(int exp, int coin);
};

} // namespace rw
