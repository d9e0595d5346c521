#pragma once

namespace rw {

// Where the town's figures stand and how its buttons jump: the builder places by these and
// the controller moves by them (world units on the street, canvas units for buttons, seconds).
struct HomeSceneLayout {
    static constexpr float kStreetY = -2.55f;       // the walking line of the town art
    static constexpr float kCursorAboveFeet = 1.8f; // the talk cursor over a townsperson
    // The opening's townsperson walks in to stand beside the hero.
    static constexpr float kOpeningMeetX = 1.5f, kOpeningWalkTime = 1.8f;
    // The talk button bounces while a talk is open; the map button jumps as the opening ends.
    static constexpr float kTalkButtonJump = 10.f, kMapButtonJump = 15.f, kButtonJumpTime = 0.3f;
};

} // namespace rw
