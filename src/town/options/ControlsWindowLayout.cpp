// The controls page's layout: two columns of actions with a button per key slot, the message
// line, and reset / close.
#include "town/options/ControlsWindowLayout.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/options/ControlsWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

namespace {
// An action past the eighth in its column gets no row, so it has no key buttons on this page. The
// eighth row starts 112 + 7 * 52 = 476 units below the frame's top.
constexpr int kRowsPerColumn = 8;
const Color kMessageColor = Color::Rgba8(255, 226, 150);
} // namespace

// The component sits on the panel that MakeSubWindow hands back through its last argument, while
// the widgets go on the frame it returns. The button callbacks keep the plain pointer w, so the
// component must live as long as the buttons do.
ControlsWindow* ControlsWindow::Build(GameObject* root, HomeSceneManager& m) {
    GameObject* panel = nullptr;
    GameObject* f = town::MakeSubWindow(root, "ControlsPanel", {1200, 660}, &panel);
    auto* w = panel->AddComponent<ControlsWindow>();
    w->manager = &m;
    w->controlsPanel = panel;
    MakeText(f, "ControlsTitle", Place{{0, -22}, {700, 50}, Anchor::Top}, Word("KeyWord001"), 34.f)->bold =
        true;
    Text* hint =
        MakeText(f, "ControlsHint", Place{{0, -70}, {1100, 34}, Anchor::Top}, Word("KeyWord003"), 22.f);
    hint->color = town::kCaptionColor;

    // The town's and the map's actions on the left, the stage's on the right.
    std::vector<std::string> columns[2];
    // Actions that cannot be rebound are left out, and a group other than "stage" falls into the
    // left column. Rows keep the order of the action table.
    for (const KeyBindings::Action& a : KeyBindings::Actions())
        if (a.rebindable) columns[a.group == "stage" ? 1 : 0].push_back(a.name);
    for (int c = 0; c < 2; ++c)
        for (size_t i = 0; i < columns[c].size() && i < size_t(kRowsPerColumn); ++i) {
            const std::string& action = columns[c][i];
            // For the third action of the right column (c = 1, i = 2) x is 50 + 580 = 630 and y is
            // -112 - 104 = -216. Its key buttons then start at 890 and 1040, and the second ends
            // at 1180, just inside the 1200 wide frame.
            const float x = 50.f + c * 580.f, y = -112.f - float(i) * 52.f;
            Text* label = MakeText(f, "KeyLabel" + action, Place{{x, y}, {250, 46}, Anchor::TopLeft},
                                   ActionName(action), 24.f, HAlign::Left);
            label->verticalAlignment = VAlign::Middle;
            Row row{action};
            // Row has room for two buttons, so kSlots must not exceed 2. The callback takes copies
            // of action and slot, because action refers into the local columns, which are gone by
            // the time a key button is pressed.
            for (int slot = 0; slot < KeyBindings::kSlots; ++slot)
                row.keys[slot] = MakeButton(
                    f, "KeyButton" + action + std::to_string(slot + 1),
                    Place{{x + 260.f + slot * 150.f, y}, {140, 46}, Anchor::TopLeft}, "",
                    [w, action, slot] { w->OnKeyButton(action, slot); }, ControlsWindowLayout::kKeyFontSize);
            // The row is copied in, so both button pointers have to be set before this.
            w->rows_.push_back(row);
        }
    w->messageText = MakeText(f, "ControlsMessage", Place{{0, 88}, {1100, 40}, Anchor::Bottom}, "", 24.f);
    w->messageText->color = kMessageColor;
    MakeButton(
        f, "KeyResetButton", Place{{-170, 20}, {320, 64}, Anchor::Bottom}, Word("KeyWord002"),
        [w] { w->OnKeyResetButton(); }, 24.f);
    MakeButton(
        f, "ControlsCloseButton", Place{{170, 20}, {240, 64}, Anchor::Bottom}, Word("TownWord005"),
        [w] { w->OnControlsCloseButton(); }, 26.f);
    return w;
}

} // namespace rw
