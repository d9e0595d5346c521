// The status tab's layout: the overview (level, equipment, statistics, derived values) and the
// allocation page (free points, the four rows of - and +, the step buttons, the preview, Done).
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"
#include "town/status/StatusWindow.h"

namespace rw {

using namespace ui;
using town::Word;

namespace {

// A caption on the left and its value on the right of one row.
Text* Row(GameObject* parent, const std::string& name, const char* captionKey, Vec2 pos, float width,
          float fontSize = 26.f, Anchor anchor = Anchor::TopLeft) {
    // Caption and value share one rectangle, the caption aligned left and the value right, so the
    // width has to leave room for both texts. Only the value is returned; a caller that wants the
    // caption later has to find it by the row's name plus "Caption".
    Text* c = MakeText(parent, name + "Caption", Place{pos, {width, 40}, anchor}, Word(captionKey), fontSize,
                       HAlign::Left);
    c->color = town::kCaptionColor;
    // The value starts empty and is drawn two points larger than its caption, so the default 26
    // gives 28 and the preview's 24 gives 26.
    return MakeText(parent, name, Place{pos, {width, 40}, anchor}, "", fontSize + 2, HAlign::Right);
}

// The position in this table is the index into baseParamTexts and into the allocation page's row
// arrays. Both pages read their captions from it, so a reordering here moves the captions on both
// while the values stay where they are.
constexpr const char* kBaseKeys[4] = {"MenuWord001", "MenuWord002", "MenuWord003", "MenuWord004"};

// The order must match mainParamTexts. The first five entries also caption the allocation page's
// preview, and the split into two groups falls after the fifth, so moving a key across that point
// changes all three places.
constexpr const char* kMainKeys[10] = {"MenuWord005", "MenuWord006", "MenuWord007", "MenuWord008",
                                       "MenuWord009", "MenuWord010", "MenuWord011", "MenuWord012",
                                       "MenuWord013", "MenuWord014"};

void BuildOverview(StatusWindow* w, GameObject* sub) {
    // Left: level, next level and equipment.
    w->lvText = Row(sub, "StatusLvText", "MenuWord015", {24, -10}, 440);
    w->nextLvText = Row(sub, "StatusNextLvText", "MenuWord016", {24, -58}, 440);
    Text* eq = MakeText(sub, "StatusEquipCaption", Place{{24, -126}, {440, 40}, Anchor::TopLeft},
                        Word("MenuWord032"), 26.f, HAlign::Left);
    eq->color = town::kCaptionColor;
    // The rows step down by 48 with a height of 44, which puts them at -172, -220 and -268. Object
    // names count from 1, array slots from 0.
    for (int i = 0; i < 3; ++i)
        w->equipNameTexts[size_t(i)] = MakeText(
            sub, "StatusEquipText" + std::to_string(i + 1),
            Place{{24, -172.f - 48.f * float(i)}, {440, 44}, Anchor::TopLeft}, "", 26.f, HAlign::Left);

    // Middle: the four statistics.
    for (int i = 0; i < 4; ++i)
        w->baseParamTexts[size_t(i)] = Row(sub, "StatusBaseParam" + std::to_string(i + 1), kBaseKeys[i],
                                           {500, -10.f - 48.f * float(i)}, 220);

    // Right: the derived values in two groups, swapped by the toggle.
    w->statusDetailGroup1 =
        MakeNode(sub, "StatusDetailGroup1", Place{{-24, -10}, {320, 250}, Anchor::TopRight});
    w->statusDetailGroup2 =
        MakeNode(sub, "StatusDetailGroup2", Place{{-24, -10}, {320, 250}, Anchor::TopRight});
    for (int i = 0; i < 10; ++i) {
        // Entries 0 to 4 go to the first group and 5 to 9 to the second. The i % 5 below restarts
        // the rows in each group: entry 5 is back at 0, and entry 9 sits at -192 and ends at -232,
        // inside the group's height of 250.
        GameObject* group = i < 5 ? w->statusDetailGroup1 : w->statusDetailGroup2;
        w->mainParamTexts[size_t(i)] = Row(group, "StatusMainParam" + std::to_string(i + 1), kMainKeys[i],
                                           {0, -48.f * float(i % 5)}, 320);
    }
    // Both groups occupy the same rectangle, so one of them has to start hidden or their rows
    // would be drawn over each other.
    w->statusDetailGroup2->SetActive(false);
    MakeButton(
        sub, "ChangeStatusParam", Place{{-24, 20}, {320, 64}, Anchor::BottomRight}, Word("MenuWord031"),
        [w] { w->ChangeStatusParam(); }, 24.f);
}

void BuildAllocation(StatusWindow* w, HomeSceneManager& m, GameObject* sub) {
    // The label for the free points is stored in the manager's menu, not in the window, because
    // the points belong to the town controller. The Done button further down is stored there for
    // the same reason.
    m.menu.statusUpPointValueText = Row(sub, "StatusUpPointValueText", "MenuWord017", {40, -10}, 500);
    // k runs from 1 to 4 because the click handlers and the object names count from 1, while every
    // array here is indexed with k - 1. The rows lie 66 apart, from -70 for k = 1 to -268 for k =
    // 4.
    for (int k = 1; k <= 4; ++k) {
        const float y = -70.f - 66.f * float(k - 1);
        const std::string n = std::to_string(k);
        Text* c = MakeText(sub, "StatusUpCaption" + n, Place{{40, y}, {220, 56}, Anchor::TopLeft},
                           Word(kBaseKeys[k - 1]), 26.f, HAlign::Left);
        c->color = town::kCaptionColor;
        w->statusUpValueTexts[size_t(k - 1)] =
            MakeText(sub, "StatusUpValueText" + n, Place{{240, y}, {100, 56}, Anchor::TopLeft}, "", 28.f,
                     HAlign::Right);
        // The handler captures k by value: the click comes long after the loop has ended, so a
        // reference would no longer point at a live variable.
        w->statusUpDecreaseButtons[size_t(k - 1)] = MakeButton(
            sub, "StatusUpDecrease" + n, Place{{370, y}, {72, 56}, Anchor::TopLeft}, "-",
            [w, k] { w->OnStatusUpDecrease(k); }, 32.f);
        w->statusUpPointSetTexts[size_t(k - 1)] =
            MakeText(sub, "StatusUpPointSetText" + n, Place{{450, y}, {90, 56}, Anchor::TopLeft}, "0", 28.f);
        w->statusUpIncreaseButtons[size_t(k - 1)] = MakeButton(
            sub, "StatusUpIncrease" + n, Place{{548, y}, {72, 56}, Anchor::TopLeft}, "+",
            [w, k] { w->OnStatusUpIncrease(k); }, 32.f);
    }
    const char* steps[3] = {"x1", "x10", "x100"};
    // The offsets count back from the right edge, so i = 0 lands at -284, i = 1 at -154 and i = 2
    // at -24. With a width of 118 this leaves 12 between neighbours. The handler receives 1 to 3,
    // not the step size itself.
    for (int i = 0; i < 3; ++i)
        w->statusUpChangeButtons[size_t(i)] = MakeButton(
            sub, "StatusUpChangeButton" + std::to_string(i + 1),
            Place{{-24.f - 130.f * float(2 - i), -70}, {118, 56}, Anchor::TopRight}, steps[i],
            [w, i] { w->OnStatusUpChangeButton(i + 1); }, 26.f);
    w->statusUpChangeButtons[0]->SetInteractable(false); // the step starts at 1
    // The preview fills the right column below the step buttons; Done sits under the four rows
    // it confirms, so the column's last row keeps clear of the panel's edge.
    Text* after = MakeText(sub, "StatusUpPreviewCaption", Place{{-24, -136}, {390, 32}, Anchor::TopRight},
                           Word("MenuWord041"), 21.f, HAlign::Left);
    after->color = town::kCaptionColor;
    // Rows are 42 apart here, not 48, so that five fit under the caption: the last starts at -340
    // and ends at -380.
    for (int i = 0; i < 5; ++i)
        w->statusUpPreviewTexts[size_t(i)] =
            Row(sub, "StatusUpPreview" + std::to_string(i + 1), kMainKeys[i], {-24, -172.f - 42.f * float(i)},
                390, 24.f, Anchor::TopRight);
    m.menu.statusUpDoneButton = MakeButton(
        sub, "StatusUpDoneButton", Place{{40, 14}, {580, 60}, Anchor::BottomLeft}, Word("MenuWord018"),
        [w] { w->OnStatusUpDoneButton(); }, 30.f);
}

} // namespace

// Adds the component to mainWindow, then creates the tabs, the info block and both pages, storing
// each widget the logic needs in a field. The click handlers keep the raw window pointer, so the
// component must outlive the buttons. The returned pointer is for use only; the component was
// created by mainWindow.
StatusWindow* StatusWindow::Build(GameObject* mainWindow, HomeSceneManager& m) {
    auto* w = mainWindow->AddComponent<StatusWindow>();
    w->manager = &m;
    // The flag is true for this tab and false for the second, which has to agree with the page
    // left visible at the end of this method.
    w->statusTabImage1 = MakeTab(
        mainWindow, "StatusTabButton1", Place{{16, -12}, {230, 52}, Anchor::TopLeft}, Word("Word004"), true,
        [w] { w->OnStatusTabButton(1); }, 24.f);
    w->statusTabImage2 = MakeTab(
        mainWindow, "StatusTabButton2", Place{{256, -12}, {230, 52}, Anchor::TopLeft}, Word("Word005"), false,
        [w] { w->OnStatusTabButton(2); }, 24.f);

    // The small info block: level, HP and SP at full (the hero is always rested in town).
    GameObject* info = MakeNode(mainWindow, "StatusInfo", Place{{-24, -16}, {560, 44}, Anchor::TopRight});
    // The three rows fill the block's 560 units: 0 to 150, 190 to 360 and 390 to 560. Widening one
    // means moving its neighbours.
    w->statusInfoLvText = Row(info, "StatusInfoLvText", "MenuWord036", {0, 0}, 150);
    w->statusInfoHpText = Row(info, "StatusInfoHpText", "MenuWord005", {190, 0}, 170);
    w->statusInfoSpText = Row(info, "StatusInfoSpText", "MenuWord006", {390, 0}, 170);

    // Both pages get the same rectangle, so changing tabs swaps the content without shifting the
    // frame.
    auto sub = [&](const char* name) {
        GameObject* s = MakeNode(mainWindow, name, Place{{0, -36}, {-20, -92}, Anchor::Stretch});
        return s;
    };
    w->statusSubWindow1 = sub("StatusSubWindow1");
    w->statusSubWindow2 = sub("StatusSubWindow2");
    BuildOverview(w, w->statusSubWindow1);
    BuildAllocation(w, m, w->statusSubWindow2);
    w->statusSubWindow2->SetActive(false);
    return w;
}

} // namespace rw
