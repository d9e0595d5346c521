/*
 * Leaves the boot scene for TitleScene as soon as its component starts.
 */
#include "shell/InitSceneManager.h"

#include "platform/Scene.h"

namespace rw {

void InitSceneManager::Start() {
    SceneManager::LoadScene("TitleScene");
}

} // namespace rw
