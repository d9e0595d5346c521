/*
 * Builds the content of an area map: each slot draws its type and choice, and the matching
 * template is created under this object at the slot's position.
 */
#include "stage/layout/StageCreateController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "stage/fighter/Enemy.h"
#include "stage/layout/ItemBox.h"
#include "stage/layout/StageCreateData.h"
#include <string>

namespace rw {

void StageCreateController::CreateStageData() {
    if (!hasSlots) return;
    for (size_t i = 0; i < stageCreateDatas.size(); ++i) {
        StageCreateData* slot = stageCreateDatas[i];
        if (!slot) continue;
        // Must come before the getters below, which read the result of this draw.
        slot->LotteryCreateData();
        Vec2 at = slot->transform().position();
        // Type 1 is a box and 0 an enemy; any other value, such as the -1 fallback, leaves the
        // slot empty.
        if (slot->GetCreateType() == 1) {
            int choice = slot->GetChoiceNo();
            std::string path = choice == -1   ? "ItemBoxObjects/ItemBox1"
                               : choice == -2 ? "ItemBoxObjects/ItemBox2"
                                              : "ItemBoxObjects/ItemBox3";
            GameObject* box = Resources::Instantiate(path, gameObject());
            if (!box) continue;
            box->transform.SetPosition({at.x, at.y + 0.3f});
            box->name = "StageItem" + std::to_string(i);
            // For choices -1 and -2 this stores a negative number, which a recovery box never
            // reads.
            if (auto* ib = box->GetComponent<ItemBox>()) ib->itemId = choice;
        } else if (slot->GetCreateType() == 0) {
            GameObject* enemy = Resources::Instantiate(
                "EnemyObjects/Enemy" + std::to_string(slot->GetChoiceNo()), gameObject());
            if (!enemy) continue;
            enemy->transform.SetPosition(at);
            // The slot index keeps names distinct, which the hero relies on when it stores enemies
            // by name.
            enemy->name = "StageEnemy" + std::to_string(i);
            if (auto* e = enemy->GetComponent<Enemy>()) {
                e->clearFlg = slot->GetClearFlg();
                e->bossFlg = slot->GetBossFlg();
            }
        }
    }
}

} // namespace rw
