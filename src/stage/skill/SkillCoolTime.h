#pragma once
#include "platform/Component.h"

namespace rw {
namespace ui {
class Button;
class Image;
} // namespace ui

// Cool-down gauge over one skill button: locks the button while its fill drains from 1 to 0
// over coolTime seconds. All five gauges freeze together while a skill plays.
class SkillCoolTime : public Component {
public:
    ui::Image* gaugeImage = nullptr;
    ui::Button* skillButton = nullptr;
    float coolTime = 1.f;
    bool isCoolTime = false;
    bool isStop = false;

    void Start() override;
    void Update() override;
    void StartCoolTime();
    void ResetCoolTime();

private:
    void ShowGauge(bool on);
};

} // namespace rw
