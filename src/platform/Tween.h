#pragma once
#include "platform/TweenEase.h"
#include "platform/Weak.h"
#include <functional>
#include <memory>

namespace rw {

class GameObject;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

// One timed change. Tweens start playing when created (after an optional delay), advance in
// scaled game time in the app's tween phase (time scale 0 holds them) and are dropped when
// done. A tween whose target object is destroyed ends quietly: no more changes, no
// completion callback. Setters return the tween itself for chaining:
//   tween::AnchorPos(rt, {0, 40}, 0.3f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
// Factories for the usual targets are in platform/Tweens.h, sequences in TweenSequence.h.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease e);
    TweenPtr SetDelay(float seconds);
    // loops < 0 plays forever; Yoyo plays every second pass backwards.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr OnComplete(std::function<void()> fn);
    // Ends quietly together with this object (for tweens whose callbacks use it).
    TweenPtr SetLink(GameObject* go);

    // Stops now; with complete = true it first jumps to the end and reports completion
    // (not for endless loops).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const { return !killed_ && !done_; }
    bool IsComplete() const { return done_; }

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    float elapsed() const { return elapsed_; }
    // delay + duration * loops (huge for endless loops).
    float FullDuration() const;

    // Puts the tween at a time from its creation (delay included); sequences drive their
    // children this way.
    void Goto(float time);

    // The tween phase of the app calls this with the scaled frame time.
    static void UpdateAll(float dt);
    static void KillAll();
    static size_t ActiveCount();

protected:
    explicit Tween(float duration);
    // Registers with the player (and installs the app phase hook on first use).
    static void Register(const TweenPtr& t);
    virtual bool TargetAlive() const { return true; }
    virtual void OnStart() {}
    // One pass at progress p in [0, 1] (already reversed for yoyo passes).
    virtual void ApplyPass(int loopIndex, float p) = 0;

    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;

private:
    friend class Sequence;
    bool LinkAlive() const;
    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    float elapsed_ = 0;
    bool started_ = false, killed_ = false, done_ = false, completeFired_ = false;
    bool owned_ = false; // inside a sequence
    bool hasLink_ = false;
    Weak<GameObject> link_;
    std::function<void()> onComplete_;
};

// A tween over plain functions: alive() tells whether its target still exists, start() reads
// the start value when the tween begins, apply(eased, raw) sets the value.
class FunctionTween : public Tween {
public:
    using Alive = std::function<bool()>;
    using Start = std::function<void()>;
    using Apply = std::function<void(float eased, float raw)>;
    static TweenPtr Create(float duration, Alive alive, Start start, Apply apply, GameObject* link = nullptr);

protected:
    explicit FunctionTween(float d) : Tween(d) {}
    bool TargetAlive() const override { return !alive_ || alive_(); }
    void OnStart() override {
        if (start_) start_();
    }
    void ApplyPass(int, float p) override;

private:
    Alive alive_;
    Start start_;
    Apply apply_;
};

} // namespace rw
