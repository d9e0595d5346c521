// The stage content files: every path the stage code builds exists and every table it draws
// from can be drawn from.
#include "core/master/MasterData.h"
#include "platform/Resources.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rw {
namespace {

using Json = nlohmann::ordered_json;

// On a missing or malformed file this records a failure and returns a shared empty value instead
// of stopping, so the caller can test empty() and go on to the next file. It is static because a
// reference to it is returned.
const Json& Load(const std::string& path) {
    static const Json empty;
    const Json* j = Resources::LoadJson(path);
    EXPECT_TRUE(j && j->is_object()) << path;
    return j && j->is_object() ? *j : empty;
}

// Weights are matched to candidates by position, so the lengths must agree. Single zeros are fine,
// but the sum must be positive: {0, 3} can be drawn from, {0, 0} cannot. A failed assertion leaves
// only this helper, and the calling check carries on.
void ExpectDrawable(const Json& cands, const Json& weights, const std::string& what) {
    ASSERT_TRUE(cands.is_array() && weights.is_array()) << what;
    EXPECT_EQ(cands.size(), weights.size()) << what;
    int sum = 0;
    for (auto& w : weights) {
        EXPECT_GE(w.get<int>(), 0) << what;
        sum += w.get<int>();
    }
    EXPECT_GT(sum, 0) << what;
}

// An end area needs exactly one boss and a boss trigger but no warp; any other area needs a warp
// and no boss. areaVariants is the highest area number a warp may draw.
void CheckMap(const std::string& path, bool endArea, int areaVariants) {
    SCOPED_TRACE(path);
    const Json& m = Load(path);
    if (m.empty()) return;
    ASSERT_TRUE(m.contains("slots"));
    int bosses = 0;
    for (auto& s : m["slots"]) {
        ExpectDrawable(s["createTypeNos"], s["createTypeWeightTable"], "kinds");
        ExpectDrawable(s["choiceNos1"], s["choiceWeightTable1"], "enemies");
        ExpectDrawable(s["choiceNos2"], s["choiceWeightTable2"], "boxes");
        for (auto& e : s["choiceNos1"])
            EXPECT_TRUE(Resources::ContentExists("EnemyObjects/Enemy" + std::to_string(e.get<int>()))) << e;
        for (auto& c : s["choiceNos2"]) {
            // Besides item numbers from 1 to ItemCount, the box table may hold the special entries
            // -1 and -2; 0 is rejected.
            int n = c.get<int>();
            EXPECT_TRUE(n == -1 || n == -2 || (n >= 1 && n <= MasterData::ItemCount())) << n;
        }
        if (s.value("bossFlg", false)) {
            ++bosses;
            // A slot marked as boss must also carry clearFlg.
            EXPECT_TRUE(s.value("clearFlg", false));
        }
    }
    const float areaMax = m["stageData"].value("areaMax", 10.f);
    if (endArea) {
        EXPECT_EQ(bosses, 1);
        EXPECT_TRUE(m.contains("bossTrigger"));
        EXPECT_FALSE(m.contains("warp"));
        // The trigger has to lie before the end of the area, as does the warp in the other branch.
        EXPECT_LT(m["bossTrigger"].value("x", 0.f), areaMax);
    } else {
        EXPECT_EQ(bosses, 0);
        ASSERT_TRUE(m.contains("warp"));
        ExpectDrawable(m["warp"]["waveNos"], m["warp"]["waveWeightTable"], "exit");
        for (auto& a : m["warp"]["waveNos"])
            EXPECT_TRUE(a.get<int>() >= 1 && a.get<int>() <= areaVariants) << a;
        EXPECT_LT(m["warp"].value("x", 0.f), areaMax);
    }
}

TEST(StageContent, EveryStoryStageHasItsAreasAndABossArea) {
    int previous = 0;
    for (int s = 1; s <= 25; ++s) {
        // Variants 1 to 3 are checked here and 3 is passed as the limit for warps, so each number
        // a warp can draw has its own file.
        for (int a = 1; a <= 3; ++a)
            CheckMap("StageMap/Stage" + std::to_string(s) + "_" + std::to_string(a), false, 3);
        CheckMap("StageMap/Stage" + std::to_string(s) + "_End", true, 3);
        int areas = Load("StageMap/Stage" + std::to_string(s) + "_1")["stageData"].value("stageWaveMax", 0);
        // Equal lengths are allowed; only a stage shorter than the one before it fails.
        EXPECT_GE(areas, previous) << "stage " << s; // the story grows longer
        previous = areas;
        if (s == 1) {
            EXPECT_EQ(areas, 3);
        }
        if (s == 25) {
            EXPECT_EQ(areas, 6);
        }
    }
}

TEST(StageContent, EveryQuestHasItsAreasAndTheBossAreasItsBossesNeed) {
    // Boss areas per quest, indexed by q - 1: quest 2 has two, so Quest2_End1 and Quest2_End2 are
    // checked.
    const int bosses[] = {3, 2, 1, 3, 3};
    for (int q = 1; q <= 5; ++q) {
        for (int a = 1; a <= 3; ++a)
            CheckMap("StageMap/Quest" + std::to_string(q) + "_" + std::to_string(a), false, 3);
        for (int b = 1; b <= bosses[q - 1]; ++b)
            CheckMap("StageMap/Quest" + std::to_string(q) + "_End" + std::to_string(b), true, 3);
    }
}

TEST(StageContent, EnemyTemplatesCarryTheirNumberAttacksAndDrops) {
    for (int n = 1; n <= 70; ++n) {
        SCOPED_TRACE(n);
        const Json& e = Load("EnemyObjects/Enemy" + std::to_string(n));
        if (e.empty()) continue;
        // The number in the file name and the id inside must agree: Enemy7 has to hold enemyId 7.
        EXPECT_EQ(e.value("enemyId", 0), n);
        EXPECT_GT(e.value("enemyAttackTime", 0.f), 0.f);
        // An empty attack list ends the whole test here, so later templates are not looked at.
        ASSERT_FALSE(e["enemyAttackPatterns"].empty());
        for (auto& a : e["enemyAttackPatterns"])
            EXPECT_TRUE(a.get<int>() >= 0 && a.get<int>() <= 53);
        ExpectDrawable(e["dropItemNos"], e["dropItemWeightTable"], "drops");
        for (auto& i : e["dropItemNos"])
            EXPECT_TRUE(i.get<int>() >= 1 && i.get<int>() <= MasterData::ItemCount());
    }
}

TEST(StageContent, BoxTemplatesGiveHpSpAndItems) {
    // The box type inside each template must equal its file number, 1 to 3.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Load("ItemBoxObjects/ItemBox" + std::to_string(n)).value("itemBoxType", 0), n);
}

} // namespace
} // namespace rw
