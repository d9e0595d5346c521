/*
 * Plays child tweens and callbacks along one timeline whose current time is pos_. The building
 * methods place items and grow length_, which is copied to duration_; during play ApplyPass turns
 * a loop index and progress into a target time, and MoveTo carries the items from pos_ to it.
 * Children are driven through Goto, and a child found killed ends the whole sequence.
 */
#include "platform/TweenSequence.h"
#include "platform/Log.h"
#include <algorithm>

namespace rw {

std::shared_ptr<Sequence> Sequence::Create(GameObject* link) {
    std::shared_ptr<Sequence> s(new Sequence());
    if (link) s->SetLink(link);
    Register(s);
    return s;
}

void Sequence::Add(float at, const TweenPtr& t) {
    if (!t) return;
    // An endless child has no finite end for length_ to grow to, hence the single loop.
    if (t->loops() < 0) {
        Log::Warn("an endless tween cannot be part of a sequence; it plays once there");
        t->SetLoops(1, LoopType::Restart);
    }
    t->owned_ = true;
    items_.push_back({at, t, {}});
    length_ = std::max(length_, at + t->FullDuration());
    duration_ = length_;
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& t) {
    lastAppendStart_ = length_;
    Add(length_, t);
    return self();
}

std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& t) {
    Add(lastAppendStart_, t);
    return self();
}

std::shared_ptr<Sequence> Sequence::Insert(float at, const TweenPtr& t) {
    Add(std::max(0.f, at), t);
    return self();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    // A Join after an interval starts together with the interval, not after it.
    lastAppendStart_ = length_;
    length_ += std::max(0.f, seconds);
    duration_ = length_;
    return self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(length_, std::move(fn));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, std::function<void()> fn) {
    items_.push_back({std::max(0.f, at), nullptr, std::move(fn)});
    length_ = std::max(length_, at);
    duration_ = length_;
    return self();
}

bool Sequence::TargetAlive() const {
    for (const Item& it : items_)
        if (it.tween && it.tween->killed_) return false;
    return true;
}

void Sequence::ApplyPass(int loopIndex, float p) {
    const bool backwards = loopType_ == LoopType::Yoyo && (loopIndex & 1);
    if (loopIndex != pass_) {
        if (pass_ >= 0) {
            // Finish the pass that was running, then start the new one from its beginning.
            bool wasBackwards = loopType_ == LoopType::Yoyo && (pass_ & 1);
            MoveTo(wasBackwards ? 0.f : length_, wasBackwards);
            if (killed_) return;
            if (loopType_ == LoopType::Restart) Rewind();
        }
        pass_ = loopIndex;
        pos_ = backwards ? length_ : 0.f;
    }
    MoveTo(EaseValue(ease_, p) * length_, backwards);
}

void Sequence::MoveTo(float to, bool backwards) {
    const float from = pos_;
    auto self = shared_from_this(); // callbacks may drop the last outside reference
    if (!backwards) {
        for (size_t i = 0; i < items_.size() && !killed_; ++i) {
            Item& it = items_[i];
            if (!it.tween) {
                // A callback belongs to the step with from <= start < to: one at 0.5 waits when a
                // step ends exactly at 0.5 and fires in the next. The end of the timeline is
                // included, as no later step would reach it.
                bool passed = it.start >= from && (it.start < to || (to >= length_ && it.start <= to));
                if (passed && (to > from || length_ <= 0)) it.callback();
                continue;
            }
            float full = it.tween->FullDuration();
            // A child whose end lies inside this step still gets its full time, so a long frame
            // cannot leave it short of its final value.
            if (it.start > to || it.start + full < from) continue;
            it.tween->Goto(std::clamp(to - it.start, 0.f, full));
            if (it.tween->killed_) killed_ = true;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0 && !killed_;) {
            Item& it = items_[i];
            if (!it.tween) continue;
            float full = it.tween->FullDuration();
            if (it.start > from || it.start + full < to) continue;
            it.tween->Goto(std::clamp(to - it.start, 0.f, full));
            if (it.tween->killed_) killed_ = true;
        }
    }
    pos_ = to;
}

void Sequence::Rewind() {
    // Back to front, so that of several tweens on one property the earliest writes last.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween) items_[i].tween->Goto(0.f);
    pos_ = 0;
}

} // namespace rw
