/*
 * Plays tweens from one shared list. Creating a FunctionTween registers it, and the first
 * registration hooks UpdateAll into the app's tween phase. UpdateAll adds the frame time to each
 * active tween that no sequence owns and calls Goto, which turns a time into a loop index and a
 * progress, hands them to ApplyPass and fires completion. Goto works from absolute time, so a
 * sequence can also drive it backwards.
 */
#include "platform/Tween.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {

namespace {
std::vector<TweenPtr>& active() {
    static std::vector<TweenPtr> list;
    return list;
}
} // namespace

Tween::Tween(float duration) : duration_(std::max(0.f, duration)) {}

void Tween::Register(const TweenPtr& t) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        App::AddPhaseHook(App::Phase::Tweens, [] { Tween::UpdateAll(Time::deltaTime); });
    }
    active().push_back(t);
}

TweenPtr Tween::SetEase(Ease e) {
    ease_ = e;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::SetLink(GameObject* go) {
    hasLink_ = go != nullptr;
    link_ = go ? go->weak() : Weak<GameObject>{};
    return shared_from_this();
}

bool Tween::LinkAlive() const {
    if (!hasLink_) return true;
    GameObject* g = link_.get();
    return g && !g->isDestroyed();
}

float Tween::FullDuration() const {
    if (loops_ < 0) return 1e30f;
    return delay_ + duration_ * float(loops_);
}

void Tween::Kill(bool complete) {
    if (killed_ || done_) return;
    if (complete && loops_ >= 0) {
        // Goto runs the completion callback. If it finds the target gone, it sets killed_ and the
        // tween does not count as complete.
        elapsed_ = FullDuration();
        Goto(elapsed_);
        if (!killed_) done_ = true;
    }
    killed_ = true;
}

void Tween::Goto(float t) {
    if (killed_) return;
    if (!LinkAlive() || !TargetAlive()) {
        killed_ = true;
        return;
    }
    if (t < delay_) {
        // A tween that never started has changed nothing, so there is nothing to put back.
        if (started_) ApplyPass(0, 0.f); // rewound by a sequence
        completeFired_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        OnStart();
        if (killed_) return;
    }
    float local = t - delay_;
    int loop = 0;
    float pos = 1.f;
    if (duration_ > 0) {
        // With delay 0.2, duration 0.5 and 2 loops, t = 0.9 gives local 0.7, loop 1 and pos 0.4,
        // which Yoyo turns into 0.6. At t = 1.2 the loop would be 2, so it is held at 1 with pos
        // 1.
        loop = int(std::floor(local / duration_));
        pos = (local - float(loop) * duration_) / duration_;
        if (loops_ >= 0 && loop >= loops_) loop = loops_ - 1, pos = 1.f;
    } else if (loops_ > 0) {
        loop = loops_ - 1;
    }
    bool backwards = loopType_ == LoopType::Yoyo && (loop & 1);
    ApplyPass(loop, backwards ? 1.f - pos : pos);
    if (killed_) return;
    bool atEnd = loops_ >= 0 && t >= FullDuration();
    if (atEnd && !completeFired_) {
        // Set before the call, so a callback that calls Complete() does not fire itself again.
        // Going back before the end clears it.
        completeFired_ = true;
        if (onComplete_) {
            auto fn = onComplete_; // the callback may replace or kill this tween
            fn();
        }
    } else if (!atEnd) {
        completeFired_ = false;
    }
}

void Tween::UpdateAll(float dt) {
    auto& list = active();
    // The copy also keeps the iteration valid when a callback registers a tween or calls KillAll.
    std::vector<TweenPtr> now = list; // tweens created by callbacks start next frame
    for (const TweenPtr& t : now) {
        if (t->owned_ || !t->IsActive()) continue;
        t->elapsed_ += dt;
        t->Goto(t->elapsed_);
        if (!t->killed_ && t->loops_ >= 0 && t->elapsed_ >= t->FullDuration()) t->done_ = true;
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const TweenPtr& t) { return t->owned_ || !t->IsActive(); }),
               list.end());
}

void Tween::KillAll() {
    // Marked as well as removed, because UpdateAll may still be walking its copy of the list.
    for (auto& t : active())
        t->killed_ = true;
    active().clear();
}

size_t Tween::ActiveCount() {
    size_t n = 0;
    for (auto& t : active())
        if (!t->owned_ && t->IsActive()) ++n;
    return n;
}

TweenPtr FunctionTween::Create(float duration, Alive alive, Start start, Apply apply, GameObject* link) {
    std::shared_ptr<FunctionTween> t(new FunctionTween(duration));
    t->alive_ = std::move(alive);
    t->start_ = std::move(start);
    t->apply_ = std::move(apply);
    // SetLink uses shared_from_this, so it needs the shared_ptr made above.
    if (link) t->SetLink(link);
    Register(t);
    return t;
}

void FunctionTween::ApplyPass(int, float p) {
    // Easing comes after the Yoyo reversal, so a backward pass retraces the same curve.
    if (apply_) apply_(EaseValue(ease_, p), p);
}

} // namespace rw
