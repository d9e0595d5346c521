/*
 * Runs one button's cool-down: StartCoolTime fills the gauge and locks the button, Update drains
 * it each frame unless isStop holds it, and an empty gauge unlocks the button again.
 */
#include "stage/skill/SkillCoolTime.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace rw {

void SkillCoolTime::Start() {
    isStop = false;
}

void SkillCoolTime::ShowGauge(bool on) {
    if (gaugeImage) gaugeImage->gameObject()->SetActive(on);
}

void SkillCoolTime::StartCoolTime() {
    // A press during a cool-down does not refill the gauge.
    if (isCoolTime) return;
    if (skillButton) skillButton->SetInteractable(false);
    isCoolTime = true;
    if (gaugeImage) gaugeImage->fillAmount = 1.f;
    ShowGauge(true);
}

void SkillCoolTime::Update() {
    if (isStop || !isCoolTime || !gaugeImage) return;
    // With coolTime 8 and a frame of 0.02 s the fill drops by 0.0025, so 400 frames empty it. A
    // coolTime of 0 takes the whole fill at once and avoids dividing by zero.
    gaugeImage->fillAmount -= coolTime > 0.f ? Time::deltaTime / coolTime : 1.f;
    if (gaugeImage->fillAmount <= 0.f) {
        isCoolTime = false;
        ShowGauge(false);
        if (skillButton) skillButton->SetInteractable(true);
    }
}

void SkillCoolTime::ResetCoolTime() {
    isCoolTime = false;
    isStop = false;
    if (gaugeImage) gaugeImage->fillAmount = 1.f;
    ShowGauge(false);
    if (skillButton) skillButton->SetInteractable(true);
}

} // namespace rw
