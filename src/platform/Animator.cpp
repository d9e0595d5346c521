/*
 * Steps sprite clips through time and calls the events placed along them. Awake enters an instance
 * in a shared list and, the first time, hooks UpdateAll into the animator phase, which passes the
 * scaled frame time to Advance for active instances. Advance moves time_, has FireEvents call the
 * handlers in the stretch just covered, then lets ApplyFrame put the matching picture on the
 * object. A handler may call Play in the middle of this, so generation_ tells the callers up the
 * stack that their clip has been replaced.
 */
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {

namespace {
std::vector<Animator*>& registry() {
    static std::vector<Animator*> r;
    return r;
}
} // namespace

void Animator::Awake() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        App::AddPhaseHook(App::Phase::Animators, [] { Animator::UpdateAll(Time::deltaTime); });
    }
    registry().push_back(this);
}

Animator::~Animator() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Animator::UpdateAll(float dt) {
    // Works on a snapshot of weak references, because an event handler may create or destroy
    // animators and so change the registry during the loop.
    std::vector<Weak<Animator>> now;
    for (Animator* a : registry())
        now.push_back(a->weakAs(a));
    for (auto& w : now) {
        Animator* a = w.get();
        if (a && a->IsActiveAndEnabled() && !a->gameObject()->isDestroyed()) a->Advance(dt);
    }
}

void Animator::SetAnimationSet(std::shared_ptr<AnimationSet> set) {
    set_ = std::move(set);
    clip_ = nullptr;
    state_.clear();
    finished_ = true;
}

void Animator::SetAnimationSet(const std::string& path) {
    SetAnimationSet(Resources::GetAnimation(path));
}

bool Animator::HasState(const std::string& state) const {
    return set_ && set_->Find(state);
}

void Animator::Play(const std::string& state) {
    ++generation_;
    time_ = 0;
    // No real index is -1, so ApplyFrame sets the sprite even when the new state starts on the
    // same index as the old one.
    frame_ = -1;
    clip_ = set_ ? set_->Find(state) : nullptr;
    if (!clip_) {
        Log::WarnOnce("Animator on " + gameObject()->name + ": no state \"" + state + "\"");
        state_.clear();
        finished_ = true;
        return;
    }
    state_ = state;
    finished_ = false;
    ApplyFrame();
}

float Animator::normalizedTime() const {
    if (!clip_) return 1.f;
    float len = clip_->length();
    return len > 0 ? time_ / len : 1.f;
}

void Animator::FireEvents(float from, float to, bool includeEnd) {
    const AnimationClip* clip = clip_;
    const unsigned gen = generation_;
    const float len = clip->length();
    for (const AnimationEvent& e : clip->events) {
        // An event placed past the end of the clip is pulled back to the end, otherwise no pass
        // would reach it.
        float t = std::min(e.time, len);
        if (t >= from && (t < to || (includeEnd && t <= to))) {
            firing_ = &e;
            gameObject()->SendMessage(e.method);
            firing_ = nullptr;
            if (gen != generation_) return; // the handler started another state
        }
    }
}

void Animator::Advance(float dt) {
    if (!clip_ || finished_) return;
    float step = dt * speed;
    if (!(step > 0.f)) return;
    const unsigned gen = generation_;
    const float len = clip_->length();
    float from = time_, to = time_ + step;
    // One turn per pass through the clip. With a looping 0.5 s clip at 0.4 and a step of 0.7, the
    // turns cover 0.4 to 0.5, 0 to 0.5 and 0 to 0.1, leaving time_ at 0.1.
    for (int pass = 0; pass < 1000; ++pass) {
        const bool passEnds = to >= len;
        FireEvents(from, std::min(to, len), passEnds);
        if (gen != generation_) return;
        if (!passEnds) {
            time_ = to;
            break;
        }
        if (!clip_->loop || len <= 0) {
            time_ = len;
            finished_ = true;
            break;
        }
        to -= len;
        from = 0;
        time_ = to;
        if (to <= 0) break;
    }
    ApplyFrame();
}

void Animator::ApplyFrame() {
    if (!clip_ || clip_->frames.empty()) return;
    int idx = int(clip_->frames.size()) - 1;
    float acc = 0;
    // Finds the first frame whose summed end time lies beyond time_: with times 0.1 and 0.2, 0.15
    // gives index 1. Frames without a time add nothing, and past the sum the last frame stays.
    for (size_t i = 0; i < clip_->frames.size(); ++i) {
        acc += i < clip_->frameTimes.size() ? clip_->frameTimes[i] : 0.f;
        if (time_ < acc) {
            idx = int(i);
            break;
        }
    }
    if (idx == frame_) return;
    frame_ = idx;
    const Sprite& s = clip_->frames[size_t(idx)];
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>())
        sr->sprite = s;
    else if (auto* img = gameObject()->GetComponent<ui::Image>())
        img->sprite = s;
}

} // namespace rw
