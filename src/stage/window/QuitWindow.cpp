/*
 * Shows and hides the quit question by switching its panel; the answers go to the controller.
 */
#include "stage/window/QuitWindow.h"
#include "platform/GameObject.h"

namespace rw {

void QuitWindow::Open() {
    quitPanel->SetActive(true);
}

void QuitWindow::Close() {
    quitPanel->SetActive(false);
}

bool QuitWindow::isOpen() const {
    return quitPanel->activeInHierarchy();
}

} // namespace rw
