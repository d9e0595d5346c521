/*
 * Polls the last used device and calls SetActive only on a form whose state disagrees with it.
 */
#include "platform/ui/DevicePrompt.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace rw::ui {

void DevicePrompt::Update() {
    const bool onPad = Input::LastDevice() == InputDevice::Controller;
    if (keys && keys->activeSelf() == onPad) keys->SetActive(!onPad);
    if (pad && pad->activeSelf() != onPad) pad->SetActive(onPad);
}

} // namespace rw::ui
