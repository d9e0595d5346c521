// The quit window's layout: the question over Yes and No.
#include "platform/GameObject.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/QuitWindow.h"
#include "stage/window/StageWindowParts.h"

namespace rw {

using namespace stagehud;
using namespace stagewindow;

QuitWindow* QuitWindow::Build(GameObject* root, StageSceneManager& m) {
    GameObject* win = nullptr;
    GameObject* panel = MakeModalPanel(root, "QuitPanel", {660.f, 300.f}, &win);
    auto* w = panel->AddComponent<QuitWindow>();
    w->quitPanel = panel;
    // Wide enough for the question on one line in either language.
    auto* t =
        MakeLabel(win, "Message", StageText("StageWord006"), 28.f, {0.5f, 0.5f}, {0.f, 50.f}, {620.f, 120.f});
    t->wrap = true;
    MakeTextButton(win, "StageModalYesButton", StageText("StageWord007"), {-120.f, -80.f}, {200.f, 64.f},
                   Action(m, &StageSceneManager::StageModalYesButton));
    ui::FocusSafeChoice(MakeTextButton(win, "StageModalNoButton", StageText("StageWord008"), {120.f, -80.f},
                                       {200.f, 64.f}, Action(m, &StageSceneManager::StageModalNoButton)));
    return w;
}

} // namespace rw
