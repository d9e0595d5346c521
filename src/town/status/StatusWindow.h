#pragma once
#include "core/rules/StatusAllocation.h"
#include "platform/Component.h"

#include <array>

namespace rw {
class HomeSceneManager;
namespace ui {
class Button;
class Text;
} // namespace ui

enum class BaseStatusParam { StrParam = 0, VitParam, AgiParam, IntParam };
enum class MainStatusParam {
    HpParam = 0,
    SpParam,
    AtkParam,
    DefParam,
    AvdParam,
    RgPoisonParam,
    RgParalysisParam,
    RgFireParam,
    RgThunderParam,
    RgWaterParam
};

// The status tab of the town menu: level, experience to the next level, equipment, the four
// statistics and the ten derived values (tab 1), and spending status points on the four
// statistics (tab 2). The points and tentative rows are the town controller's fields, so the
// reset shop sees the same values; the rules are the shared StatusAllocation.
class StatusWindow : public Component {
public:
    static StatusWindow* Build(GameObject* mainWindow, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    ui::Text* statusInfoHpText = nullptr;
    ui::Text* statusInfoSpText = nullptr;
    ui::Text* statusInfoLvText = nullptr;
    ui::Button* statusTabImage1 = nullptr;
    ui::Button* statusTabImage2 = nullptr;
    GameObject* statusSubWindow1 = nullptr;
    GameObject* statusSubWindow2 = nullptr;
    ui::Text* lvText = nullptr;
    ui::Text* nextLvText = nullptr;
    std::array<ui::Text*, 3> equipNameTexts{};
    std::array<ui::Text*, 4> baseParamTexts{};
    std::array<ui::Text*, 10> mainParamTexts{};
    GameObject* statusDetailGroup1 = nullptr;
    GameObject* statusDetailGroup2 = nullptr;
    std::array<ui::Text*, 4> statusUpValueTexts{};
    std::array<ui::Text*, 4> statusUpPointSetTexts{};
    std::array<ui::Button*, 3> statusUpChangeButtons{};
    std::array<ui::Button*, 4> statusUpIncreaseButtons{}, statusUpDecreaseButtons{};
    // The resulting HP, SP, attack, defence and evasion beside the current ones while points
    // are placed.
    std::array<ui::Text*, 5> statusUpPreviewTexts{};

    // The loaded free points: their label and whether Done can be used.
    void ShowLoadedPoints();
    void UpdatePlayerStatus();
    void UpdateStatusInfo();
    void UpdateStatusMainParam();
    void UpdateStatusUpTitle();
    void UpdateStatusBaseParam();

    void OnStatusTabButton(int buttonNo);
    void ChangeStatusParam();
    void OnStatusUpIncrease(int buttonNo);
    void OnStatusUpDecrease(int buttonNo);
    void StatusUpInc(int buttonNo);
    void StatusUpDec(int buttonNo);
    void OnStatusUpChangeButton(int buttonNo);
    void OnStatusUpDoneButton();

private:
    StatusAllocation Allocation() const;
    void Store(const StatusAllocation& a);
    void ShowFreePoints();
    void ShowPointSet(int buttonNo);
    // The + and − looks and the preview, after any change of the placed points.
    void ShowAllocation();
};

} // namespace rw
