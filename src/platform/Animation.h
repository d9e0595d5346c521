#pragma once
#include "platform/Texture.h"
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rw {

struct AnimationEvent {
    float time = 0.f;     // seconds from the clip start
    std::string method;   // method name called on the object's components (SendMessage)
    int intParameter = 0; // argument of methods that take a number ("SoundEffect": the sound number)
};

struct AnimationClip {
    std::string name;
    std::vector<Sprite> frames;
    std::vector<float> frameTimes; // seconds per frame, same length as frames
    bool loop = false;
    std::vector<AnimationEvent> events;
    float length() const {
        float t = 0;
        for (float f : frameTimes)
            t += f;
        return t;
    }
};

// The states an animator can play, by name ("Wait", "Attack", "Skill3").
struct AnimationSet {
    std::unordered_map<std::string, AnimationClip> clips;
    const AnimationClip* Find(const std::string& state) const {
        auto it = clips.find(state);
        return it == clips.end() ? nullptr : &it->second;
    }
};

} // namespace rw
