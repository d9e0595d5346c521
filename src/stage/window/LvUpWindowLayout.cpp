// The level-up window's layout: the level line, the points left, four rows of a statistic's
// name, value, -, points set and +, and OK.
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/LvUpWindow.h"
#include "stage/window/StageWindowParts.h"

namespace rw {

using namespace stagehud;
using namespace stagewindow;

// Builds the window with one row per statistic, storing the labels that Refresh rewrites by row
// index. The captions and buttons are not stored, since they do not change after this.
LvUpWindow* LvUpWindow::Build(GameObject* root, StageSceneManager& m) {
    GameObject* win = nullptr;
    GameObject* panel = MakeModalPanel(root, "LvUpPanel", {620.f, 600.f}, &win);
    auto* w = panel->AddComponent<LvUpWindow>();
    w->lvUpPanel = panel;
    w->lvUpWindowRect = win->GetComponent<ui::RectTransform>();
    w->lvupInfoText = MakeLabel(win, "LvUpInfoText", "", 32.f, kCenter, {0.f, 220.f}, {560.f, 90.f});
    // ShowLvUpInfo puts two lines in this label, hence its height of 90.
    w->lvupInfoText->wrap = true;
    MakeLabel(win, "PointCaption", StageText("StageWord005"), 26.f, kCenter, {-80.f, 142.f}, {300.f, 40.f});
    w->lvUpPointValueText = MakeLabel(win, "LvUpPointValueText", "0", 32.f, kCenter, {130.f, 142.f},
                                      {100.f, 40.f}, 1, Color::Rgba8(255, 230, 120));
    // The statistics' names are the town status screen's words, so both say the same.
    const char* names[4] = {"STR", "VIT", "AGI", "INT"};
    // These keys give the words on screen; `names` only names the label objects. Both follow the
    // order of the arrays passed to Refresh, so reordering one means reordering all.
    const char* nameKeys[4] = {"MenuWord001", "MenuWord002", "MenuWord003", "MenuWord004"};
    // The click handlers hold the controller weakly: a click after it is gone does nothing.
    auto weak = m.weakAs(&m);
    for (int i = 0; i < 4; ++i) {
        // Rows are 68 apart going down: y is 74, 6, -62 and -130, which leaves room for OK at
        // -236.
        float y = 74.f - i * 68.f;
        MakeLabel(win, std::string("Name") + names[i], StageText(nameKeys[i]), 28.f, kCenter, {-222.f, y},
                  {150.f, 44.f});
        // The "5" here and the "0" of the points set are placeholders until the first Refresh.
        w->lvUpStatusValueText[i] = MakeLabel(win, "LvUpStatusValueText" + std::to_string(i + 1), "5", 28.f,
                                              kCenter, {-110.f, y}, {100.f, 44.f});
        auto* minus = MakeButton(win, "LvUpDecrease" + std::to_string(i + 1), "UI/Button", kCenter, {10.f, y},
                                 {64.f, 54.f});
        MakeLabel(minus->gameObject(), "Caption", "-", 34.f, kCenter, {0.f, 2.f}, {60.f, 50.f});
        w->lvUpPointSetText[i] = MakeLabel(win, "LvUpPointSetText" + std::to_string(i + 1), "0", 28.f,
                                           kCenter, {90.f, y}, {80.f, 44.f}, 1, Color::Rgba8(150, 255, 150));
        auto* plus = MakeButton(win, "LvUpIncrease" + std::to_string(i + 1), "UI/Button", kCenter, {170.f, y},
                                {64.f, 54.f});
        MakeLabel(plus->gameObject(), "Caption", "+", 34.f, kCenter, {0.f, 2.f}, {60.f, 50.f});
        // The controller's actions count rows from 1 while the label arrays count from 0: the
        // third row, i = 2, sends 3. The handlers copy `row`, so each button keeps its own number
        // after the loop moves on.
        int row = i + 1;
        minus->onClick.AddListener([weak, row] {
            if (auto* s = weak.get()) s->OnLvUpDecrease(row);
        });
        plus->onClick.AddListener([weak, row] {
            if (auto* s = weak.get()) s->OnLvUpIncrease(row);
        });
    }
    ui::FocusFirst(MakeTextButton(win, "LvUpDoneButton", "OK", {0.f, -236.f}, {220.f, 64.f},
                                  Action(m, &StageSceneManager::OnLvUpDoneButton)));
    return w;
}

} // namespace rw
