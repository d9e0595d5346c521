#pragma once
#include "platform/Component.h"

namespace rw {

class SpriteRenderer;

// Treasure box: the first touch opens it (HP, SP or an item), then it rises, fades and
// deactivates. The hero runs through it.
class ItemBox : public Component {
public:
    int itemBoxType = 1; // 1 HP recovery, 2 SP recovery, 3 item
    int itemId = 1;
    bool isEnter = false;
    SpriteRenderer* itemBoxSprite = nullptr;

    void OnTriggerEnter2D(GameObject* other) override;
};

} // namespace rw
