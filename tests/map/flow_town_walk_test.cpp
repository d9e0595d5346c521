#include "core/master/MasterData.h"
#include "flow_support.h"
#include "town/PeopleObject.h"
#include "town/TownPlayer.h"

#include <algorithm>

namespace rw::test {
namespace {

// Every townsperson of every town can be walked to and talked to, and the talk opens the
// window its talk row names (provisions, item box, rumors, collection book, status reset).
class TownWalkFlowTest : public FlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TownWalkFlowTest, EveryTownspersonTalksAndOpensHisWindow) {
    const int townNo = GetParam();
    SeedHero(10, 5, 5, 5, 5);
    SaveData::SetInt(SaveKeys::TownLv, 4);
    SaveData::SetInt(SaveKeys::MyCoin, 100);
    Enter("HomeScene");
    if (Gm().townNo != townNo) { // choosing the town the hero is in does nothing
        Click("ShowTownMoveWindow");
        Click("TownMoveButton" + std::to_string(townNo));
        ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
        h->Wait(0.6f);
    }
    ASSERT_EQ(Gm().townNo, townNo);
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);

    struct Person {
        float x;
        int talkNo;
    };
    std::vector<Person> people;
    for (auto& o : Scene::Current().objects())
        if (auto* p = o->isDestroyed() ? nullptr : o->GetComponent<PeopleObject>())
            people.push_back({o->transform.position().x, p->talkNo});
    ASSERT_EQ(people.size(), 7u);
    // Rightwards from the start first, then back leftwards to the far end.
    const float start = town->street.townPlayer->transform().position().x;
    std::sort(people.begin(), people.end(), [&](const Person& a, const Person& b) {
        const bool ar = a.x > start, br = b.x > start;
        if (ar != br) return ar;
        return ar ? a.x < b.x : a.x > b.x;
    });

    const char* windows[] = {
        "", "ShopWindow", "ItemBoxWindow", "RumorShopWindow", "CollectionWindow", "ResetShopWindow"};
    for (const Person& p : people) {
        SCOPED_TRACE(testing::Message() << "talk " << p.talkNo << " at x " << p.x);
        const TalkRow* row = MasterData::Talk(p.talkNo);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->AfterEventNo >= 0 && row->AfterEventNo <= 5);
        const float x = town->street.townPlayer->transform().position().x;
        TalkTo(p.talkNo, p.x < x ? "Left" : "Right", windows[row->AfterEventNo]);
        if (HasFatalFailure()) return;
        if (row->AfterEventNo != 0) {
            h->Key("Escape");
            EXPECT_FALSE(Active(windows[row->AfterEventNo]));
            EXPECT_FALSE(town->isShowWindow);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Towns, TownWalkFlowTest, ::testing::Values(1, 2, 3, 4));

} // namespace
} // namespace rw::test
