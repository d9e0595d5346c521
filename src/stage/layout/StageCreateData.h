#pragma once
#include "platform/Component.h"
#include <vector>

namespace rw {

// One generation slot of an area map: what may stand here, drawn anew at every visit.
// Kind 0 is an enemy (choice from choiceNos1), 1 a treasure box (choice from choiceNos2:
// -1 HP box, -2 SP box, n > 0 item n); any other kind leaves the slot empty.
class StageCreateData : public Component {
public:
    int stageCreateType = 0;
    int choiceNo = 0;
    bool clearFlg = false;
    bool bossFlg = false;
    std::vector<int> createTypeNos;
    std::vector<int> createTypeWeightTable;
    std::vector<int> choiceNos1;
    std::vector<int> choiceWeightTable1;
    std::vector<int> choiceNos2;
    std::vector<int> choiceWeightTable2;

    void LotteryCreateData();
    int GetCreateType() const { return stageCreateType; }
    int GetChoiceNo() const { return choiceNo; }
    bool GetClearFlg() const { return clearFlg; }
    bool GetBossFlg() const { return bossFlg; }
};

} // namespace rw
