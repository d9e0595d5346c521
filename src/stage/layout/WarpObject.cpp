/*
 * Uses up the exit on its first contact: the stage is flagged as fading and passes its data on,
 * the next area is drawn by weight and the wave count advances before the save, and the fade comes
 * last.
 */
#include "stage/layout/WarpObject.h"
#include "core/rules/WeightedLottery.h"
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "platform/Log.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

void WarpObject::OnTriggerEnter2D(GameObject*) {
    if (isEnter) return;
    isEnter = true;
    auto* stage = StageSceneManager::Find();
    if (!stage) return;
    stage->isFade = true;
    stage->SceneBridgeData();
    auto* gm = GameMasterManager::Instance();
    // An index outside waveNos leaves stageSubNo unchanged.
    int i = WeightedLottery::GetLotteryNo(waveWeightTable);
    if (i >= 0 && i < int(waveNos.size()))
        gm->stageSubNo = waveNos[size_t(i)];
    else
        Log::WarnOnce("WarpObject: exit without a drawable next area; the same area is loaded again");
    gm->WaveCountForward();
    SaveData::Save();
    stage->MoveStageFadeRight();
}

} // namespace rw
