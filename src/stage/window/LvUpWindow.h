#pragma once
#include "platform/Component.h"

namespace rw {

class StageSceneManager;
struct StatusAllocation;
namespace ui {
class RectTransform;
class Text;
} // namespace ui

// The window after a level-up: the new level, the points left and, for each statistic, its
// value, - and + and the points set on it. The controller owns the allocation: the buttons
// call its actions (OnLvUpDecrease, OnLvUpIncrease, OnLvUpDoneButton) and it shows the result
// here.
class LvUpWindow : public Component {
public:
    static LvUpWindow* Build(GameObject* root, StageSceneManager& manager);

    GameObject* lvUpPanel = nullptr;
    ui::RectTransform* lvUpWindowRect = nullptr;
    ui::Text* lvupInfoText = nullptr;
    ui::Text* lvUpPointValueText = nullptr;
    ui::Text* lvUpStatusValueText[4] = {};
    ui::Text* lvUpPointSetText[4] = {};

    void ShowLvUpInfo(int fromLv, int toLv);
    void ShowLvUpPointValue(int canPoint);
    // The statistics (STR, VIT, AGI, INT) and the allocation's rows and points left.
    void Refresh(const int (&values)[4], const StatusAllocation& allocation);
    void Open();
    void Close();
    bool isOpen() const;
};

} // namespace rw
