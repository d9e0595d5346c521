#pragma once
#include "platform/Component.h"

namespace rw {

// Sits on a town map piece: how far the hero may walk along its street.
class TownMapData : public Component {
public:
    float walkMinX = -11.f, walkMaxX = 11.f;
};

// Builds "TownMap/Town<n>" pieces from content/TownMap/Town<n>.json.
void RegisterTownMapTemplates();

} // namespace rw
