#include "stage/layout/StageCreateData.h"
#include "core/rules/WeightedLottery.h"
#include "platform/Log.h"

namespace rw {

namespace {
// Candidate picked by the weighted draw; a broken table (no positive weight, or shorter than
// its weights) is a content error: log it and fall back to the first candidate.
int Pick(const std::vector<int>& candidates, const std::vector<int>& weights, int fallback) {
    int i = WeightedLottery::GetLotteryNo(weights);
    if (i >= 0 && i < int(candidates.size())) return candidates[size_t(i)];
    Log::WarnOnce("StageCreateData: weight table without a drawable candidate");
    return candidates.empty() ? fallback : candidates.front();
}
} // namespace

void StageCreateData::LotteryCreateData() {
    stageCreateType = Pick(createTypeNos, createTypeWeightTable, -1);
    if (stageCreateType == 0)
        choiceNo = Pick(choiceNos1, choiceWeightTable1, 1);
    else
        choiceNo = Pick(choiceNos2, choiceWeightTable2, -1);
}

} // namespace rw
