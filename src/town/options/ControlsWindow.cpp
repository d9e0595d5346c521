/*
 * Shows the keys of each action and lets the player replace them one slot at a time. Choosing a
 * slot starts a wait, during which Update looks for the next key and hands it to KeyBindings; the
 * outcome is shown as a message. A non-empty waitAction_ is the sign that a wait is running, and
 * KeyBindings is set to capturing for that time. EndWait is the common way out for a taken key, a
 * refusal, a cancel, a reset and closing.
 */
#include "town/options/ControlsWindow.h"
#include "town/options/ControlsWindowLayout.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using town::Show;
using town::Word;
using ui::Text;

namespace {
// "{0} is already used for {1}." with the pieces put in.
std::string Fill(std::string text, const std::string& a, const std::string& b = "") {
    // Replaces the first occurrence of each mark; 3 is the length of "{0}". A text without the
    // mark stays as it is.
    for (auto [mark, with] : {std::pair<const char*, const std::string*>{"{0}", &a}, {"{1}", &b}})
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, *with);
    return text;
}
} // namespace

std::string ControlsWindow::ActionName(const std::string& action) {
    return Word("KeyAction" + action);
}

bool ControlsWindow::IsOpen() const {
    return controlsPanel && controlsPanel->activeSelf();
}

void ControlsWindow::ShowKeys() {
    for (const Row& r : rows_) {
        const auto& keys = KeyBindings::Keys(r.action);
        for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
            // An action can have fewer keys than slots, so the index is tested before the key is
            // read.
            const bool empty = slot >= int(keys.size());
            std::string label = empty ? "-" : keys[size_t(slot)];
            const bool waiting = r.action == waitAction_ && slot == waitSlot_;
            if (waiting) label = "...";
            if (Text* t = LabelOf(r.keys[slot])) {
                t->SetText(label);
                // The "-" of an empty slot has its own size and lift. Both are set on each pass,
                // because the same label may next show a key or the waiting dots and must return
                // to the normal size and height.
                const bool mark = empty && !waiting;
                t->fontSize =
                    mark ? ControlsWindowLayout::kEmptySlotFontSize : ControlsWindowLayout::kKeyFontSize;
                t->rectTransform()->anchoredPosition.y = mark ? ControlsWindowLayout::kEmptySlotLift : 0.f;
            }
        }
    }
}

void ControlsWindow::OnControlsButton() {
    HomeSceneManager& m = *manager;
    // The window opens only over a main window, with no other sub window open and no scene fade
    // running.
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
    // Ends a running wait before hiding the panel, so that capturing does not stay on after the
    // window has closed.
    EndWait("");
    m.isShowSubWindow = false;
    Show(controlsPanel, false);
    town::PlaySe(SeNo::Tap1);
}

void ControlsWindow::OnKeyButton(const std::string& action, int slot) {
    if (!IsOpen()) return;
    waitAction_ = action;
    waitSlot_ = slot;
    // Listening starts one frame later, so the key press that chose the slot is not taken as the
    // new key: a choice in frame 100 is followed by keys from frame 101 on.
    waitFrom_ = long(Time::frameCount) + 1;
    KeyBindings::SetCapturing(true);
    messageText->SetText(Fill(Word("KeyWord004"), ActionName(action)));
    ShowKeys();
    town::PlaySe(SeNo::Tap2);
}

void ControlsWindow::OnKeyResetButton() {
    if (!IsOpen()) return;
    KeyBindings::ResetToDefaults();
    // Comes after the reset because EndWait redraws the rows, which then show the default keys.
    EndWait(Word("KeyWord007"));
    town::PlaySe(SeNo::Tap2);
}

void ControlsWindow::EndWait(const std::string& message) {
    if (!waitAction_.empty()) KeyBindings::SetCapturing(false);
    // Cleared before ShowKeys, or the slot would still be drawn as waiting.
    waitAction_.clear();
    messageText->SetText(message);
    ShowKeys();
}

// Covers the window being destroyed in the middle of a wait, for example with its scene, since the
// capturing state is held by KeyBindings and would outlast it. The texts are left alone here.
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
        // Tested before Rebind, so Escape always cancels and cannot be assigned to an action here.
        if (key == "Escape") {
            EndWait("");
            town::PlaySe(SeNo::Tap1);
            return;
        }
        using Kind = KeyBindings::Refusal::Kind;
        const std::string action = waitAction_;
        KeyBindings::Refusal r = KeyBindings::Rebind(action, waitSlot_, key);
        // An unknown key neither ends the wait nor shows a message, so the next key pressed in
        // this or a later frame is tried. Any other result, even a refusal, ends the wait, and the
        // player must choose the slot again.
        if (r.kind == Kind::Unknown) continue; // a key without a name: wait on
        if (r.kind == Kind::Conflict)
            EndWait(Fill(Word("KeyWord005"), key, ActionName(r.otherAction)));
        else if (r.kind == Kind::Reserved)
            EndWait(Fill(Word("KeyWord006"), key));
        else
            EndWait(Fill(Word("KeyWord008"), ActionName(action), KeyBindings::Label(action)));
        // The result converts to true when the key was refused, so the first sound belongs to the
        // refusal.
        town::PlaySe(r ? SeNo::Tap1 : SeNo::Tap2); // refused, or taken
        return;
    }
}

} // namespace rw
