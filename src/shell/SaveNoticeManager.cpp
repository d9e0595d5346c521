/*
 * Listens for save results and shows a timed notice after a failure. The notice belongs to the
 * current scene while this manager outlives it, so it is held by a weak reference that turns empty
 * when the scene goes.
 */
#include "shell/SaveNoticeManager.h"

#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace rw {

using namespace ui;

void SaveNoticeManager::SingletonAwake() {
    SaveData::SetResultListener([](bool saved) {
        if (auto* n = Instance()) n->OnSaveResult(saved);
    });
}

void SaveNoticeManager::OnDestroy() {
    // A duplicate being removed must not unhook the listener that the surviving manager uses.
    if (!isDuplicate()) SaveData::SetResultListener(nullptr);
}

void SaveNoticeManager::OnSaveResult(bool saved) {
    if (saved) {
        Hide();
        return;
    }
    // Reset before the early return, so a further failure keeps the existing notice up for another
    // full kShowSeconds instead of stacking a second one.
    shownFor_ = 0.f;
    if (notice_) return;
    // Made in the scene that is showing; a scene change simply ends the notice early.
    Canvas* canvas = MakeCanvas(Scene::Current(), kCanvasName, 950);
    notice_ = canvas->gameObject()->weak();
    ui::Image* band =
        MakePanel(canvas->gameObject(), "SaveNoticeBand", Place{{0, -12}, {760, 64}, Anchor::Top}, Look::Dim);
    // Lets clicks through to the controls beneath the band.
    band->raycastTarget = false;
    Text* t = MakeText(band->gameObject(), kTextName, Place{{0, 0}, {-24, 0}, Anchor::Stretch},
                       GameMasterManager::GetLocalizeText("SaveWord001"), 26.f);
    t->color = Color::Rgba8(255, 214, 120);
}

void SaveNoticeManager::Update() {
    if (!notice_) return;
    // Unscaled time lets the notice expire even while the game is paused.
    shownFor_ += Time::unscaledDeltaTime;
    if (shownFor_ >= kShowSeconds) Hide();
}

void SaveNoticeManager::Hide() {
    if (GameObject* n = notice_.get()) Scene::Destroy(n);
    notice_ = {};
}

} // namespace rw
