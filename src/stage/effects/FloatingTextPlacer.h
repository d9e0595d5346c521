#pragma once
#include "platform/Geometry.h"
#include <string>

namespace rw {

class GameObject;

// Puts a screen-space floating text over a world point: parents it to the effect layer, sets
// its label and places it at the point's screen position in the layer's coordinates.
class FloatingTextPlacer {
public:
    static void Place(GameObject* textObj, GameObject* layer, Vec2 worldPoint, const std::string& text);
    // Canvas point (canvas units, y up) of a world point through the main camera.
    static Vec2 WorldToCanvas(Vec2 worldPoint);
};

} // namespace rw
