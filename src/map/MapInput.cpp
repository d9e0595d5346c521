/*
 * Turns this frame's key and pad presses into calls on the MapSceneManager of the same object,
 * using the handlers that the on-screen buttons call.
 */
#include "map/MapInput.h"
#include "map/MapSceneManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "shell/GameKeys.h"

namespace rw {

namespace {
bool AnyDown(const char* action, std::initializer_list<const char*> pads) {
    if (KeyBindings::Down(action)) return true;
    for (const char* p : pads)
        if (Input::GetButtonDown(p)) return true;
    return false;
}
} // namespace

void MapInput::Update() {
    auto* m = gameObject()->GetComponent<MapSceneManager>();
    // An open window or a running scene change blocks all the input below, so Back cannot leave
    // for the town from behind a window.
    if (!m || m->isShowWindow || m->isFade) return;
    // Keys the focus navigator took this frame no longer read as pressed here.
    if (AnyDown(GameKeys::kMapPrevious, {"dpleft", "stickleft"})) m->OnMapMovePageCursorButton(0);
    if (AnyDown(GameKeys::kMapNext, {"dpright", "stickright"})) m->OnMapMovePageCursorButton(1);
    if (AnyDown(GameKeys::kMapPreviousFive, {"leftshoulder"})) m->OnMapMoveLargePageCursorButton(0);
    if (AnyDown(GameKeys::kMapNextFive, {"rightshoulder"})) m->OnMapMoveLargePageCursorButton(1);
    // Go is tested first, so pressing go and back in one frame asks for just the stage.
    if (AnyDown(GameKeys::kMapGo, {"a"}))
        m->OnMapMoveDoneButton();
    else if (Input::BackKeyDown())
        m->OnTownReturnButton();
}

} // namespace rw
