#pragma once
#include "platform/Tween.h"
#include <vector>

namespace rw {

// Tweens and callbacks on one timeline. Append puts a tween after everything so far, Join
// runs it together with the previously appended one, Insert at a given time; intervals wait,
// callbacks fire when the timeline passes them. Loops and yoyo apply to the whole timeline.
// When a child's target is destroyed the whole sequence ends quietly (its callbacks usually
// touch the same objects).
//   auto s = Sequence::Create(gameObject());
//   s->Append(tween::Scale(go, {0.9f, 0.9f}, 0.5f))->AppendInterval(0.2f)->AppendCallback([] {...});
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create(GameObject* link = nullptr);

    std::shared_ptr<Sequence> Append(const TweenPtr& t);
    std::shared_ptr<Sequence> Join(const TweenPtr& t);
    std::shared_ptr<Sequence> Insert(float at, const TweenPtr& t);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> fn);
    std::shared_ptr<Sequence> InsertCallback(float at, std::function<void()> fn);

protected:
    Sequence() : Tween(0) { ease_ = Ease::Linear; }
    bool TargetAlive() const override;
    void ApplyPass(int loopIndex, float p) override;

private:
    struct Item {
        float start;
        TweenPtr tween;
        std::function<void()> callback;
    };
    void Add(float at, const TweenPtr& t);
    void MoveTo(float to, bool backwards);
    void Rewind();
    std::shared_ptr<Sequence> self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

    std::vector<Item> items_;
    float length_ = 0;
    float lastAppendStart_ = 0;
    float pos_ = 0;
    int pass_ = -1;
};

} // namespace rw
