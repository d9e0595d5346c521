#include "town/options/ControlsWindow.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Show;
using town::Word;

namespace {
constexpr int kRowsPerColumn = 8;

// "{0} is already used for {1}." with the pieces put in.
std::string Fill(std::string text, const std::string& a, const std::string& b = "") {
    for (auto [mark, with] : {std::pair<const char*, const std::string*>{"{0}", &a}, {"{1}", &b}})
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, *with);
    return text;
}

std::string ActionName(const std::string& action) {
    return Word("KeyAction" + action);
}
} // namespace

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
    hint->color = Color::Rgba8(190, 200, 225);

    // The town's and the map's actions on the left, the stage's on the right.
    std::vector<std::string> columns[2];
    for (const KeyBindings::Action& a : KeyBindings::Actions())
        if (a.rebindable) columns[a.group == "stage" ? 1 : 0].push_back(a.name);
    for (int c = 0; c < 2; ++c)
        for (size_t i = 0; i < columns[c].size() && i < size_t(kRowsPerColumn); ++i) {
            const std::string& action = columns[c][i];
            const float x = 50.f + c * 580.f, y = -112.f - float(i) * 52.f;
            Text* label = MakeText(f, "KeyLabel" + action, Place{{x, y}, {250, 46}, Anchor::TopLeft},
                                   ActionName(action), 24.f, HAlign::Left);
            label->verticalAlignment = VAlign::Middle;
            Row row{action};
            for (int slot = 0; slot < KeyBindings::kSlots; ++slot)
                row.keys[slot] = MakeButton(
                    f, "KeyButton" + action + std::to_string(slot + 1),
                    Place{{x + 260.f + slot * 150.f, y}, {140, 46}, Anchor::TopLeft}, "",
                    [w, action, slot] { w->OnKeyButton(action, slot); }, 22.f);
            w->rows_.push_back(row);
        }
    w->messageText = MakeText(f, "ControlsMessage", Place{{0, 88}, {1100, 40}, Anchor::Bottom}, "", 24.f);
    w->messageText->color = Color::Rgba8(255, 226, 150);
    MakeButton(
        f, "KeyResetButton", Place{{-170, 20}, {320, 64}, Anchor::Bottom}, Word("KeyWord002"),
        [w] { w->OnKeyResetButton(); }, 24.f);
    MakeButton(
        f, "ControlsCloseButton", Place{{170, 20}, {240, 64}, Anchor::Bottom}, Word("TownWord005"),
        [w] { w->OnControlsCloseButton(); }, 26.f);
    return w;
}

bool ControlsWindow::IsOpen() const {
    return controlsPanel && controlsPanel->activeSelf();
}

void ControlsWindow::ShowKeys() {
    for (const Row& r : rows_) {
        const auto& keys = KeyBindings::Keys(r.action);
        for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
            std::string label = slot < int(keys.size()) ? keys[size_t(slot)] : "-";
            if (r.action == waitAction_ && slot == waitSlot_) label = "...";
            if (Text* t = LabelOf(r.keys[slot])) t->SetText(label);
        }
    }
}

void ControlsWindow::OnControlsButton() {
    HomeSceneManager& m = *manager;
    if (m.isSceneFade || !m.isShowWindow || m.isShowSubWindow) return;
    m.isShowSubWindow = true;
    messageText->SetText("");
    ShowKeys();
    Show(controlsPanel, true);
    town::PlaySe(SeNo::Tap2);
}

void ControlsWindow::OnControlsCloseButton() {
    HomeSceneManager& m = *manager;
    if (!IsOpen()) return;
    EndWait("");
    m.isShowSubWindow = false;
    Show(controlsPanel, false);
    town::PlaySe(SeNo::Tap1);
}

void ControlsWindow::OnKeyButton(const std::string& action, int slot) {
    if (!IsOpen()) return;
    waitAction_ = action;
    waitSlot_ = slot;
    waitFrom_ = long(Time::frameCount) + 1;
    KeyBindings::SetCapturing(true);
    messageText->SetText(Fill(Word("KeyWord004"), ActionName(action)));
    ShowKeys();
    town::PlaySe(SeNo::Tap2);
}

void ControlsWindow::OnKeyResetButton() {
    if (!IsOpen()) return;
    KeyBindings::ResetToDefaults();
    EndWait(Word("KeyWord007"));
    town::PlaySe(SeNo::Tap2);
}

void ControlsWindow::EndWait(const std::string& message) {
    if (!waitAction_.empty()) KeyBindings::SetCapturing(false);
    waitAction_.clear();
    messageText->SetText(message);
    ShowKeys();
}

void ControlsWindow::OnDestroy() {
    if (!waitAction_.empty()) KeyBindings::SetCapturing(false);
}

void ControlsWindow::Update() {
    if (waitAction_.empty() || long(Time::frameCount) < waitFrom_) return;
    if (Input::GetButtonDown("b")) { // a controller's back cancels as Escape does
        EndWait("");
        town::PlaySe(SeNo::Tap1);
        return;
    }
    for (const std::string& key : Input::KeysDown()) {
        if (key == "Escape") {
            EndWait("");
            town::PlaySe(SeNo::Tap1);
            return;
        }
        using Kind = KeyBindings::Refusal::Kind;
        const std::string action = waitAction_;
        KeyBindings::Refusal r = KeyBindings::Rebind(action, waitSlot_, key);
        if (r.kind == Kind::Unknown) continue; // a key without a name: wait on
        if (r.kind == Kind::Conflict)
            EndWait(Fill(Word("KeyWord005"), key, ActionName(r.otherAction)));
        else if (r.kind == Kind::Reserved)
            EndWait(Fill(Word("KeyWord006"), key));
        else
            EndWait(Fill(Word("KeyWord008"), ActionName(action), KeyBindings::Label(action)));
        town::PlaySe(r ? 0 : 1);
        return;
    }
}

} // namespace rw
