#pragma once
#include "art/Canvas.h"
#include "platform/Image.h"
#include <string>
#include <vector>

namespace rw::art {

// A finished picture: pixels at screen scale, the pivot (0..1 from the left / from the
// bottom), pixels per world unit and nine-slice borders.
struct Pic {
    Image image;
    float pivotX = 0.5f, pivotY = 0.5f;
    float pixelsPerUnit = 100.f;
    int borderL = 0, borderR = 0, borderT = 0, borderB = 0;
};

struct ClipEvent {
    float time = 0.f;
    std::string method;
    int intParameter = 0; // the sound number of "SoundEffect"
};

struct ClipDef {
    std::string name;
    std::vector<Pic> frames;
    std::vector<float> frameTimes;
    bool loop = false;
    std::vector<ClipEvent> events;

    float length() const {
        float t = 0;
        for (float f : frameTimes)
            t += f;
        return t;
    }
    // Appends a frame and returns the time at which it starts.
    float Add(Pic p, float seconds) {
        float start = length();
        frames.push_back(std::move(p));
        frameTimes.push_back(seconds);
        return start;
    }
    void Event(float t, std::string method, int arg = 0) { events.push_back({t, std::move(method), arg}); }
};

struct AnimDef {
    std::vector<ClipDef> clips;
    const ClipDef* Find(const std::string& name) const {
        for (auto& c : clips)
            if (c.name == name) return &c;
        return nullptr;
    }
};

// Doubles a logical canvas for the screen. The pivot is a logical pixel position (x from the
// left, y from the top, e.g. the point between the feet); with trim, empty margins are cut
// and the pivot moved with them.
Pic MakePic(const Canvas& logical, float pivotLx, float pivotLy, bool trim = true, int scale = 2);
// A picture stored at logical resolution (large backgrounds), 50 pixels per unit.
Pic MakeFlatPic(const Canvas& logical, float pivotX, float pivotY);

} // namespace rw::art
