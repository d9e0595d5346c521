#pragma once
#include <string>
#include <vector>

namespace rw {

// Where things stand on a town's street, in world units along x, and the one rule set that
// keeps a town map playable: the hero reaches every townsperson, reaches never overlap (the
// talk goes to the person entered last, so overlapping reaches send it to the wrong one), and
// no one is talked to where the hero, with the camera at its limit, stands under the walk
// controls of the screen's bottom-left corner.
struct TownStreet {
    // The sizes of the trigger and body boxes the town builds.
    static constexpr float kPeopleReachWidth = 1.6f;
    static constexpr float kHeroWidth = 0.6f;
    // A hero this close to a townsperson (centre to centre) is inside his reach.
    static constexpr float kReach = (kPeopleReachWidth + kHeroWidth) / 2.f;
    // Room between neighbouring reaches: the physics' contact skin makes them a little wider.
    static constexpr float kReachGap = 0.1f;
    // The walk controls, in canvas units from the safe area's left edge.
    static constexpr float kControlsLeft = 30.f, kControlsRight = 350.f;
    static constexpr float kCanvasUnitsPerWorld = 100.f;

    struct Map {
        float cameraMinX = -12.f, cameraMaxX = 12.f; // the area's edges the camera stays inside
        float walkMinX = -11.f, walkMaxX = 11.f;
        std::vector<float> peopleX;
    };

    // The lowest hero x whose body is clear of the walk controls with the camera at its left
    // limit, where the view's left edge is the area's.
    static float ClearOfControlsX(const Map& map);
    // Every broken rule as one readable line naming the map; empty when the map is sound.
    static std::vector<std::string> Check(const std::string& name, const Map& map, float viewWidth);
    // Reads content/TownMap/Town1..Town<count>.json from contentDir and checks each.
    static std::vector<std::string> CheckDirectory(const std::string& contentDir, int count, float viewWidth);
};

} // namespace rw
