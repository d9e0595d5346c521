// The talk window's layout: a window across the HUD's width over the battle buttons, its text
// from the top left, the next-line mark in the lower right corner.
#include "platform/GameObject.h"
#include "platform/Typewriter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/window/StageTalkWindow.h"

namespace rw {

using namespace stagehud;

namespace {
constexpr float kSideMargin = 10.f;  // from the HUD's sides
constexpr float kTextPadding = 60.f; // from the window's sides
} // namespace

StageTalkWindow* StageTalkWindow::Build(GameObject* root) {
    auto* win = MakeImage(root, "StageTalkWindow", "UI/Window", {0.5f, 0.f}, {0.f, 140.f}, {1100.f, 220.f});
    // As wide as the HUD, less a margin: the battle buttons at both ends are covered whole
    // (a narrower window left slivers of them showing at its sides).
    win->rectTransform()->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    win->rectTransform()->sizeDelta.x = -2 * kSideMargin;
    win->raycastTarget = true;
    GameObject* go = win->gameObject();
    auto* w = go->AddComponent<StageTalkWindow>();
    w->stageTalkWindow = go;
    w->stageTalkText = MakeLabel(go, "StageTalkText", "", 30.f, {0.5f, 0.5f}, {0.f, 6.f}, {1020.f, 170.f}, 0);
    w->stageTalkText->rectTransform()->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    w->stageTalkText->rectTransform()->sizeDelta.x = -2 * kTextPadding;
    w->stageTalkText->wrap = true;
    w->stageTalkText->verticalAlignment = ui::VAlign::Top;
    w->stageTalkPrinter = w->stageTalkText->gameObject()->AddComponent<Typewriter>();
    w->stageTalkNextIcon =
        MakeImage(go, "NextIcon", "UI/NextIcon", {1.f, 0.f}, {-40.f, 36.f}, {28.f, 28.f})->gameObject();
    w->HookStageTalk();
    go->SetActive(false);
    return w;
}

} // namespace rw
