/*
 * Builds the title screen's object tree and connects its buttons to a TitleSceneManager. The order
 * matters: the managers come first because the texts are read through GameMasterManager, then the
 * scene's own manager because the button callbacks capture it. The quit window is built in place
 * and handed over as modalPanel, which the manager's Start hides.
 */
#include "shell/TitleScene.h"

#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "shell/Managers.h"
#include "shell/SafeAreaBounds.h"
#include "shell/TitleSceneManager.h"

namespace rw {

using namespace ui;

void BuildTitleScene(Scene& scene) {
    EnsureManagers(scene);
    // Uses the instance without a null check, which relies on the EnsureManagers call above.
    auto text = [](const char* key) { return GameMasterManager::Instance()->GetLocalizeText(key); };

    auto* manager = scene.Create("TitleSceneManager")->AddComponent<TitleSceneManager>();
    GameObject* root = MakeCanvas(scene, "TitleCanvas")->gameObject();
    MakeImage(root, "TitlePicture", {{0, 0}, {0, 0}, Anchor::Stretch},
              Resources::GetSprite("UI/TitlePicture"));

    // The picture fills the screen; the controls stay inside the device's safe area.
    GameObject* safe = MakeNode(root, "SafeArea", {{0, 0}, {0, 0}, Anchor::Stretch});
    // Added to the node that already has the stretched rectangle, since the component looks up its
    // RectTransform there.
    safe->AddComponent<SafeAreaBounds>();
    Button* start = MakeButton(
        safe, "StartButton", {{0, -230}, {380, 96}, Anchor::Center}, text("TitleWord001"),
        [manager] { manager->OnStartButton(); }, 36.f);
    ui::FocusFirst(start);

    // The quit window covers the whole screen, start button included.
    ui::Image* dim = MakePanel(root, "QuitWindow", {{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim);
    GameObject* window =
        MakePanel(dim->gameObject(), "QuitWindowPanel", {{0, -12}, {620, 300}, Anchor::Center}, Look::Window)
            ->gameObject();
    MakeText(window, "QuitMessage", {{0, 55}, {560, 90}, Anchor::Center}, text("TitleWord002"), 34.f);
    MakeButton(
        window, "GameQuitWindowYesButton", {{-140, -72}, {220, 84}, Anchor::Center}, text("TitleWord003"),
        [manager] { manager->onGameQuitWindowYesButton(); }, 30.f);
    Button* no = MakeButton(
        window, "GameQuitWindowNoButton", {{140, -72}, {220, 84}, Anchor::Center}, text("TitleWord004"),
        [manager] { manager->onGameQuitWindowNoButton(); }, 30.f);
    // Puts the focus on No, so that a hasty key press does not quit the game.
    ui::FocusSafeChoice(no);
    manager->modalPanel = dim->gameObject();
}

} // namespace rw
