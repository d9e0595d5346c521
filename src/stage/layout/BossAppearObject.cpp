/*
 * Switches the music and shows the boss banner on the first touch; isEnter makes later touches do
 * nothing.
 */
#include "stage/layout/BossAppearObject.h"
#include "core/state/GameMasterManager.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

void BossAppearObject::OnTriggerEnter2D(GameObject*) {
    if (isEnter) return;
    isEnter = true;
    GameMasterManager::Instance()->RequestBGM(bossBGMNo);
    if (auto* stage = StageSceneManager::Find()) stage->ShowBossAppearLogo();
}

} // namespace rw
