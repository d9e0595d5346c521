#pragma once
#include "platform/Component.h"

namespace rw {

class SpriteRenderer;

// Six coins hop down from a defeated enemy and fade; the effect then destroys itself.
class CoinEffect : public Component {
public:
    SpriteRenderer* coinEffect[6] = {};

    void StartCoinEffect(float moveDistance);
};

} // namespace rw
