#pragma once
#include "platform/Component.h"
#include "platform/Texture.h"

namespace rw {

// Sits beside an image authored with its Japanese picture; on a non-Japanese device the image
// shows englishSprite from the start of its scene.
class LocalizeImage : public Component {
public:
    Sprite englishSprite;

    void Start() override;
};

} // namespace rw
