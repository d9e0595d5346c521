/*
 * Shows a notice, holds it, then slides it right while it fades and switches its object off.
 * Attach prepares the hidden notice once and notes its resting place, from which each Play starts.
 */
#include "stage/window/DropWindow.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/window/DropWindowLayout.h"

namespace rw {

DropWindow* DropWindow::Attach(ui::RectTransform* rect, ui::Text* text, bool countUp) {
    GameObject* go = rect->gameObject();
    auto* w = go->AddComponent<DropWindow>();
    w->rect = rect;
    w->text = text;
    w->group = go->AddComponent<ui::CanvasGroup>();
    w->start_ = rect->anchoredPosition;
    w->countUp_ = countUp;
    go->SetActive(false);
    return w;
}

void DropWindow::Play(const std::string& message, float wait) {
    if (text) text->SetText(message);
    if (group) group->alpha = 1.f;
    // The last run left the notice shifted and transparent, so place and opacity are both restored
    // before it shows.
    rect->anchoredPosition = start_;
    GameObject* go = gameObject();
    go->SetActive(true);
    auto seq = Sequence::Create(go);
    // The count takes 1 s before `wait` begins, so a counting notice with a wait of 2 s starts to
    // leave after 3 s.
    if (countUp_ && text) seq->Append(tween::TextTo(text, text->text(), 1.f, false, tween::Scramble::Digits));
    seq->AppendInterval(wait);
    seq->Append(tween::AnchorPosX(rect, start_.x + DropWindowLayout::kLeaveShift, 0.6f));
    if (group) seq->Join(tween::Fade(group, 0.f, 0.6f));
    // The weak reference lets the sequence finish harmlessly if the notice is gone by then.
    auto weak = weakAs(this);
    seq->OnComplete([weak] {
        if (auto* w = weak.get()) w->Hide();
    });
}

void DropWindow::Hide() {
    gameObject()->SetActive(false);
}

} // namespace rw
