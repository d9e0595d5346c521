// The options window's layout: the sound, speed and language rows, the wide buttons below
// them, and the credits window above it.
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/options/ControlsWindow.h"
#include "town/options/OptionWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

namespace {

// A caption with a pair of choice buttons to its right.
void ChoiceRow(GameObject* frame, const char* caption, float y, Button*& left, const char* leftName,
               const char* leftKey, std::function<void()> onLeft, Button*& right, const char* rightName,
               const char* rightKey, std::function<void()> onRight) {
    // The caption spans 60 to 320, the left button 330 to 530 and the right one 550 to 750, which
    // fits the 820 wide frame. The caption's object name is derived from the left button's, so it
    // differs from row to row.
    MakeText(frame, std::string(leftName) + "Caption", Place{{60, y}, {260, 72}, Anchor::TopLeft},
             Word(caption), 30.f, HAlign::Left)
        ->verticalAlignment = VAlign::Middle;
    // left and right are references to the window's own fields, so these assignments are what
    // later lets ShowLoadedSettings and ShowLanguage mark the chosen button.
    left = MakeButton(frame, leftName, Place{{330, y}, {200, 72}, Anchor::TopLeft}, Word(leftKey),
                      std::move(onLeft));
    right = MakeButton(frame, rightName, Place{{550, y}, {200, 72}, Anchor::TopLeft}, Word(rightKey),
                       std::move(onRight));
}

} // namespace

// The callback is left empty because the window does not exist yet when this button is made; Build
// attaches it later.
Button* OptionWindow::BuildMenuButton(GameObject* root) {
    return MakeButton(root, "OptionMenuButton", Place{{-20, -100}, {200, 60}, Anchor::TopRight},
                      Word("OptionWord001"), {}, 26.f);
}

OptionWindow* OptionWindow::Build(GameObject* root, Button* menuButton, HomeSceneManager& m) {
    // Stretched with no margins, the dimming panel covers its whole parent. The component and
    // optionPanel both belong to it, so showing or hiding the panel takes the frame along.
    GameObject* panel =
        MakePanel(root, "OptionMenuWindow", Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim)->gameObject();
    auto* w = panel->AddComponent<OptionWindow>();
    w->manager = &m;
    w->optionPanel = panel;
    // A null menuButton is accepted; the window then has to be opened by calling
    // OnOptionMenuButton directly.
    if (menuButton) menuButton->onClick.AddListener([w] { w->OnOptionMenuButton(); });

    GameObject* f =
        MakePanel(panel, "OptionMenuFrame", Place{{0, 0}, {820, 650}, Anchor::Center}, Look::Window)
            ->gameObject();
    MakeText(f, "OptionMenuTitle", Place{{0, -22}, {560, 48}, Anchor::Top}, Word("OptionWord001"), 34.f);
    MakeButton(
        f, "OptionMenuCloseButton", Place{{-16, -14}, {150, 58}, Anchor::TopRight}, Word("TownWord005"),
        [w] { w->OnOptionMenuCloseButton(); }, 26.f);
    // In the sound and speed rows the left button stands for setting 0 and the right one for 1.
    // The rows are 90 units apart: -100, -190 and -280.
    ChoiceRow(
        f, "OptionWord002", -100, w->soundOnButton, "SoundOnButton", "OptionWord003",
        [w] { w->OnSoundOnButton(); }, w->soundOffButton, "SoundOffButton", "OptionWord004",
        [w] { w->OnSoundOffButton(); });
    ChoiceRow(
        f, "OptionWord005", -190, w->normalSpeedButton, "NormalSpeedButton", "OptionWord006",
        [w] { w->OnNormalSpeedButton(); }, w->highSpeedButton, "HighSpeedButton", "OptionWord007",
        [w] { w->OnHighSpeedButton(); });

    // The helper captures by reference, which holds because it is called only inside Build. The
    // callbacks passed to it outlive Build and so capture w by value. Buttons 340 wide at 185
    // either side of the middle leave a gap of 30.
    auto wide = [&](const char* name, float x, float y, const char* key, std::function<void()> fn) {
        MakeButton(f, name, Place{{x, y}, {340, 72}, Anchor::Top}, Word(key), std::move(fn), 26.f);
    };
    ChoiceRow(
        f, "OptionWord013", -280, w->languageJaButton, "LanguageJaButton", "OptionWord014",
        [w] { w->OnLanguageJaButton(); }, w->languageEnButton, "LanguageEnButton", "OptionWord015",
        [w] { w->OnLanguageEnButton(); });
    // Must follow the language row, which sets the two buttons it marks. The sound and speed pairs
    // are left unmarked here, since they depend on the loaded settings and are marked by
    // ShowLoadedSettings.
    w->ShowLanguage();

    wide("CreditButton", -185, -385, "OptionWord008", [w] { w->OnCreditButton(); });
    // controlsWindow is still null at this point. The callback reads it through w only when
    // pressed, by which time Build has set it.
    wide("ControlsButton", 185, -385, "OptionWord016", [w] { w->controlsWindow->OnControlsButton(); });
    wide("MyAppsButton", -185, -470, "OptionWord009", [w] { w->OnMyAppsButton(); });
    wide("PrivacyButton", 185, -470, "OptionWord010", [w] { w->OnPrivacyButton(); });
    wide("TitleBackButton", 0, -555, "OptionWord011", [w] { w->OnTitleBackButton(); });
    w->controlsWindow = ControlsWindow::Build(panel, m);

    // creditPanel receives the whole sub-window that ShowCreditWindow and HideCreditWindow toggle,
    // while c is the frame for its texts and button.
    GameObject* c = town::MakeSubWindow(panel, "CreditPanel", {900, 620}, &w->creditPanel);
    MakeText(c, "CreditTitle", Place{{0, -24}, {700, 52}, Anchor::Top}, Word("OptionWord008"), 34.f)->bold =
        true;
    Text* credits = MakeText(c, "CreditText", Place{{0, -92}, {800, 400}, Anchor::Top}, Word("OptionWord012"),
                             24.f, HAlign::Center);
    credits->verticalAlignment = VAlign::Top;
    credits->lineSpacing = 1.2f;
    MakeButton(c, "CreditCloseButton", Place{{0, 26}, {240, 72}, Anchor::Bottom}, Word("TownWord005"),
               [w] { w->OnCreditCloseButton(); });
    // Everything is built first and the panel then hidden, until OnOptionMenuButton shows it.
    panel->SetActive(false);
    return w;
}

} // namespace rw
