#pragma once
#include "platform/Animation.h"
#include "platform/Component.h"
#include <memory>
#include <string>

namespace rw {

// Plays clips of an AnimationSet on the object's SpriteRenderer or ui::Image, in scaled game
// time times `speed` (0 freezes the picture and its events). Play(state) starts a state from
// its beginning. Events call GameObject::SendMessage(method) exactly once per pass, also when
// one frame step passes several of them. A state the set lacks logs once and plays nothing.
class Animator : public Component {
public:
    float speed = 1.f;

    void SetAnimationSet(std::shared_ptr<AnimationSet> set);
    void SetAnimationSet(const std::string& resourcePath); // Resources::GetAnimation
    const std::shared_ptr<AnimationSet>& animationSet() const { return set_; }

    void Play(const std::string& state);
    bool HasState(const std::string& state) const;
    const std::string& currentState() const { return state_; }
    // A clip that does not loop has reached its end (true when nothing plays).
    bool IsFinished() const { return finished_; }
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // The event whose method is being called right now (handlers read its intParameter),
    // nullptr outside an event call.
    const AnimationEvent* firingEvent() const { return firing_; }

    void Awake() override;
    ~Animator() override;
    void Advance(float dt); // the animator phase calls this with the scaled frame time
    static void UpdateAll(float dt);

private:
    void ApplyFrame();
    void FireEvents(float from, float to, bool includeEnd);
    std::shared_ptr<AnimationSet> set_;
    const AnimationClip* clip_ = nullptr;
    std::string state_;
    float time_ = 0;
    bool finished_ = true;
    unsigned generation_ = 0;
    int frame_ = -1;
    const AnimationEvent* firing_ = nullptr;
};

} // namespace rw
