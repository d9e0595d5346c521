#include "map/MapInput.h"
#include "map/MapSceneManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace rw {

namespace {
bool AnyDown(std::initializer_list<const char*> keys, std::initializer_list<const char*> pads) {
    for (const char* k : keys)
        if (Input::GetKeyDown(k)) return true;
    for (const char* p : pads)
        if (Input::GetButtonDown(p)) return true;
    return false;
}
} // namespace

void MapInput::Update() {
    auto* m = gameObject()->GetComponent<MapSceneManager>();
    if (!m || m->isShowWindow || m->isFade) return;
    // Keys the focus navigator took this frame no longer read as pressed here.
    if (AnyDown({"Left", "A"}, {"dpleft", "stickleft"})) m->OnMapMovePageCursorButton(0);
    if (AnyDown({"Right", "D"}, {"dpright", "stickright"})) m->OnMapMovePageCursorButton(1);
    if (AnyDown({"PageUp"}, {"leftshoulder"})) m->OnMapMoveLargePageCursorButton(0);
    if (AnyDown({"PageDown"}, {"rightshoulder"})) m->OnMapMoveLargePageCursorButton(1);
    if (AnyDown({"Return", "Keypad Enter", "Space"}, {"a"}))
        m->OnMapMoveDoneButton();
    else if (Input::BackKeyDown())
        m->OnTownReturnButton();
}

} // namespace rw
