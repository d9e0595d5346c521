/*
 * Checks what follows a won or lost battle: experience and level-ups, coin and item notices, the
 * collection book, stage and quest clears, video offers and the quit window. Most tests prepare
 * the save data, enter a stage, call the stage's own step such as BattleEndPhase or
 * BeforeGameClear, and then wait for the window it opens. The save data has to be set before the
 * stage is entered wherever the scene works from it. Tests that need the experience or item table
 * skip themselves when it is not loaded.
 */
#include "core/master/MasterData.h"
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "stage/skill/SkillCoolTime.h"
#include "stage_test_support.h"
#include "support/drawn_boxes.h"

#include <optional>

namespace rw::stagetest {
namespace {

class RewardsTest : public StageSceneTest {
protected:
    // Both levels are asked for because the two-level test adds their needs together.
    static bool HasExpTable() { return MasterData::NextExp(1) > 0 && MasterData::NextExp(2) > 0; }
    // Enters the stage and runs one frame before the test touches anything.
    void Enter(int stageNo) {
        EnterStage(stageNo);
        harness->Frames(1);
    }
};

TEST_F(RewardsTest, ExactlyEnoughExperienceRaisesOneLevelAndOpensTheWindow) {
    if (!HasExpTable()) GTEST_SKIP() << "no experience table";
    Enter(1);
    const int next = MasterData::NextExp(1);
    // The second argument tells whether this win ends the stage. Experience equal to the need is
    // enough for the level and leaves 0 over.
    stage()->BattleEndPhase(next, false);
    EXPECT_EQ(stage()->playerLv, 2);
    EXPECT_EQ(stage()->playerExp, 0);
    EXPECT_EQ(SaveData::GetInt("PLAYERLV", 1), 2);
    EXPECT_EQ(SaveData::GetInt("STATUSPOINT", 0), 5);
    EXPECT_EQ(Text(stage()->rewards.lvUp->lvupInfoText), gm()->GetLocalizeText("Word022") + "\n1 -> 2");
    EXPECT_EQ(Text(stage()->rewards.lvUp->lvUpPointValueText), "5");
    // The rewards are saved at once, but the window opens only after a delay, so it must still be
    // hidden here.
    EXPECT_FALSE(Visible(stage()->rewards.lvUp->lvUpPanel));
    harness->Wait(1.1f);
    EXPECT_TRUE(Visible(stage()->rewards.lvUp->lvUpPanel));
    // Skill cool-down stands still while the window is open.
    EXPECT_TRUE(stage()->skills.atkSkillCoolTime[0]->isStop);
}

TEST_F(RewardsTest, TwoLevelsAtOnceGrantTenPointsAndShowTheNewLevelMinusOne) {
    if (!HasExpTable()) GTEST_SKIP() << "no experience table";
    Enter(1);
    SaveData::SetInt("STATUSPOINT", 2);
    Enter(1);
    // Pays for levels 1 and 2 with 3 left over, so one call has to raise the level twice and keep
    // the rest.
    stage()->BattleEndPhase(MasterData::NextExp(1) + MasterData::NextExp(2) + 3, false);
    EXPECT_EQ(stage()->playerLv, 3);
    EXPECT_EQ(stage()->playerExp, 3);
    // 2 unspent points and 5 for each of the two levels make 12.
    EXPECT_EQ(SaveData::GetInt("STATUSPOINT", 0), 12); // unspent points carry over
    // The left number is the new level minus one, not the level before the battle, which was 1.
    EXPECT_EQ(Text(stage()->rewards.lvUp->lvupInfoText), gm()->GetLocalizeText("Word022") + "\n2 -> 3");
}

TEST_F(RewardsTest, AllocationInTheWindowIsSavedByDone) {
    if (!HasExpTable()) GTEST_SKIP() << "no experience table";
    Enter(1);
    stage()->BattleEndPhase(MasterData::NextExp(1), false);
    harness->Wait(1.1f);
    ASSERT_TRUE(harness->Click("LvUpIncrease1"));
    ASSERT_TRUE(harness->Click("LvUpIncrease1"));
    ASSERT_TRUE(harness->Click("LvUpIncrease4"));
    // The decrease must not hand back a point that was never spent: 5 points less two on STR and
    // one on INT leave 2.
    ASSERT_TRUE(harness->Click("LvUpDecrease2")); // nothing on VIT: no change
    EXPECT_EQ(Text(stage()->rewards.lvUp->lvUpPointSetText[0]), "2");
    EXPECT_EQ(Text(stage()->rewards.lvUp->lvUpPointValueText), "2");
    // Drops the sounds of the clicks so far, so the check below sees Done alone.
    se.clear();
    ASSERT_TRUE(harness->Click("LvUpDoneButton"));
    EXPECT_EQ(se, std::vector<int>{2});
    // An unsaved statistic counts as 5, so two points make 7 and the single one on INT makes 6.
    EXPECT_EQ(SaveData::GetInt("STATUSSTR", 5), 7);
    EXPECT_EQ(SaveData::GetInt("STATUSINT", 5), 6);
    EXPECT_EQ(SaveData::GetInt("STATUSPOINT", 0), 2);
    EXPECT_FALSE(Visible(stage()->rewards.lvUp->lvUpPanel));
    EXPECT_EQ(hero()->hMoveValue, 1.f); // runs on
}

TEST_F(RewardsTest, AStageEndingWinWithALevelUpClearsAfterDone) {
    if (!HasExpTable()) GTEST_SKIP() << "no experience table";
    Enter(4);
    // The win ends the stage and also brings a level, so the clear has to wait until the player
    // has closed the level-up window.
    stage()->BattleEndPhase(MasterData::NextExp(1), true);
    harness->Wait(1.1f);
    ASSERT_TRUE(Visible(stage()->rewards.lvUp->lvUpPanel));
    EXPECT_EQ(SaveData::GetInt("STAGEMAXNO", 1), 1); // not yet cleared
    ASSERT_TRUE(harness->Click("LvUpDoneButton"));
    // Clearing stage 4 opens stage 5; the record is written by the click itself, the clear screen
    // follows later.
    EXPECT_EQ(SaveData::GetInt("STAGEMAXNO", 1), 5);
    harness->Wait(1.1f);
    EXPECT_TRUE(Visible(stage()->endScreens.gameClear->gameClearPanel));
}

// The level-up window names the statistics with the town status screen's words, in either
// language, and each name shows whole beside its value.
class RewardsLanguageTest : public RewardsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Hands the test's parameter to the base fixture, so the whole scene runs in that language.
    const char* lang() const override { return GetParam(); }
};

TEST_P(RewardsLanguageTest, LevelUpWindowNamesTheStatisticsAsTheTownDoes) {
    if (!HasExpTable()) GTEST_SKIP() << "no experience table";
    Enter(1);
    stage()->BattleEndPhase(MasterData::NextExp(1), false);
    harness->Wait(1.5f);
    ASSERT_TRUE(harness->FindButton("LvUpDoneButton"));
    const char* names[4] = {"NameSTR", "NameVIT", "NameAGI", "NameINT"};
    for (int i = 0; i < 4; ++i) {
        GameObject* name = Scene::Current().Find(names[i]);
        GameObject* value = Scene::Current().Find("LvUpStatusValueText" + std::to_string(i + 1));
        ASSERT_TRUE(name && value) << names[i];
        // The keys run from MenuWord001 to MenuWord004 in the order of the names above.
        const std::string key = "MenuWord00" + std::to_string(i + 1);
        EXPECT_EQ(Text(name->GetComponent<ui::Text>()), gm()->GetLocalizeText(key)) << key;
        const Rect nameBox = test::DrawnBox(name),
                   nameRect = name->GetComponent<ui::RectTransform>()->CanvasRect();
        EXPECT_TRUE(test::Inside(nameBox, nameRect)) << names[i] << " is cut";
        EXPECT_FALSE(test::Overlap(nameBox, test::DrawnBox(value))) << names[i];
    }
}

// The video offer's caption, coin and sum show whole inside the button and apart, and the quit
// question stays on one line.
TEST_P(RewardsLanguageTest, VideoOfferAndQuitQuestionFitTheirBoxes) {
    SaveData::SetInt("STAGEMAXNO", 5); // a cleared stage can be left for the map
    Enter(4);
    harness->Wait(0.5f);
    ASSERT_TRUE(harness->Click("MapBackButton")) << harness->error();
    harness->Frames(2);
    GameObject* question = Scene::Current().Find("Message");
    ASSERT_TRUE(question);
    auto* text = question->GetComponent<ui::Text>();
    // Two lines would need about twice the font size, so a height under 1.8 times it means a
    // single line.
    EXPECT_LT(text->PreferredSize().y, 1.8f * text->fontSize) << "the question wraps: " << text->text();
    // The open question holds timeScale at 0; without closing it the defeat below would never get
    // to its window.
    ASSERT_TRUE(harness->Click("StageModalNoButton"));

    // Stages a defeat by hand: the hero is marked dead and his HP emptied before CheckPlayerLose
    // looks at them.
    hero()->isDead = true;
    stage()->playerHp = 0;
    stage()->UpdatePlayerHp();
    stage()->CheckPlayerLose();
    ASSERT_TRUE(RunUntil([&] { return harness->FindButton("MovieAdButton1") != nullptr; }, 5.f));
    harness->Wait(0.5f); // the window's entrance has settled
    GameObject* offer = Scene::Current().Find("MovieAdButton1");
    Rect inner = offer->GetComponent<ui::RectTransform>()->CanvasRect();
    // Takes 8 off the left and right and 4 off the top and bottom, so a button of 200 by 60 leaves
    // 184 by 52 for its contents.
    inner = {inner.x + 8, inner.y + 4, inner.w - 16, inner.h - 8}; // inside the button's rim
    const char* parts[] = {"Caption", "Coin", "CoinText"};
    std::vector<Rect> boxes;
    for (const char* part : parts) {
        GameObject* o = offer->FindChild(part);
        ASSERT_TRUE(o) << part;
        boxes.push_back(test::DrawnBox(o));
        EXPECT_TRUE(test::Inside(boxes.back(), inner))
            << part << " at " << test::Describe(boxes.back()) << ", button inside " << test::Describe(inner);
    }
    // The boxes keep the order of parts: 0 is the caption, 1 the coin and 2 the sum.
    EXPECT_FALSE(test::Overlap(boxes[0], boxes[1]));
    EXPECT_FALSE(test::Overlap(boxes[1], boxes[2]));
}

// Runs each TEST_P of this fixture once in English and once in Japanese.
INSTANTIATE_TEST_SUITE_P(Languages, RewardsLanguageTest, ::testing::Values("en", "ja"));

TEST_F(RewardsTest, CoinsAreCappedButTheStageTotalCountsTheFullDrop) {
    SaveData::SetInt("MYCOIN", 49990);
    Enter(1);
    // 49990 and 100 would make 50090; the purse stops at 50000, while waveTotalCoin still counts
    // all 100.
    stage()->ShowDropCoinWindow(100);
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 50000);
    EXPECT_EQ(gm()->waveTotalCoin, 100);
    EXPECT_EQ(Text(stage()->rewards.dropCoin->text), "50000");
}

// A drop while the last notice still slides out starts it again from its place at full
// opacity; a notice leaves the screen by itself.
TEST_F(RewardsTest, ADropNoticeRestartsFromItsPlaceAndLeavesByItself) {
    Enter(1);
    DropWindow* notice = stage()->rewards.dropItem;
    // Taken before the first drop, as the place every later notice has to start from.
    const Vec2 start = notice->rect->anchoredPosition;
    stage()->ShowDropItemWindow(1);
    harness->Wait(1.8f); // past its 1.5 s wait: sliding and fading
    ASSERT_TRUE(Visible(notice->gameObject()));
    EXPECT_GT(notice->rect->anchoredPosition.x, start.x);
    EXPECT_LT(notice->group->alpha, 1.f);
    stage()->ShowDropItemWindow(1);
    // Checked without a frame in between: the call itself must put the notice back, or it would be
    // drawn once at its old place.
    EXPECT_EQ(notice->rect->anchoredPosition.x, start.x);
    EXPECT_EQ(notice->rect->anchoredPosition.y, start.y);
    EXPECT_EQ(notice->group->alpha, 1.f);
    harness->Wait(2.5f);
    EXPECT_FALSE(Visible(notice->gameObject()));
}

// The drop notices keep clear of the stage-title and boss banners and of the HUD for as long
// as they show, and of each other at rest (a notice once covered the title's corner).
TEST_F(RewardsTest, DropNoticesKeepClearOfTheBannersAndTheHud) {
    Enter(4);
    harness->Wait(0.5f);
    ASSERT_TRUE(Visible(stage()->hud.stageLogo)) << "the title shows as the drops come";
    stage()->ShowDropCoinWindow(120);
    stage()->ShowDropItemWindow(1);
    // Walks the object list itself and does not ask whether an object is active, so a hidden
    // banner can be measured too.
    auto rectOf = [](const std::string& name) -> std::optional<Rect> {
        for (auto& o : Scene::Current().objects())
            if (!o->isDestroyed() && o->name == name)
                if (auto* rt = o->GetComponent<ui::RectTransform>()) return rt->CanvasRect();
        return std::nullopt;
    };
    const char* notices[] = {"DropCoinWindow", "DropItemWindow"};
    // The boss banner is measured where it would show, shown or not.
    const char* others[] = {"StageLogo",     "BossAppearLogo",   "StatusInfo",       "WaveInfo",
                            "MapBackButton", "UseRecoveryItem1", "NormalSlashButton"};
    for (const char* n : others)
        ASSERT_TRUE(rectOf(n)) << n;
    // Takes 13 samples, at frames 0 to 120, so that the notices are checked while they move as
    // well as while they stand.
    for (int frame = 0; frame < 130; frame += 10) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (const char* notice : notices) {
            GameObject* go = Scene::Current().Find(notice);
            // A notice that has already left has nothing to cover.
            if (!go) continue;
            const Rect box = *rectOf(notice);
            for (const char* other : others)
                EXPECT_FALSE(test::Overlap(box, *rectOf(other)))
                    << notice << " at " << test::Describe(box) << " covers " << other << " at "
                    << test::Describe(*rectOf(other));
        }
        // The two notices are compared with each other at this one sample, since they need to be
        // apart only at rest.
        if (frame == 60) {
            EXPECT_FALSE(test::Overlap(*rectOf(notices[0]), *rectOf(notices[1])));
        }
        harness->Frames(10);
    }
}

TEST_F(RewardsTest, AFullInventoryLosesTheItemButRecordsItInTheBook) {
    if (MasterData::ItemCount() < 1) GTEST_SKIP() << "no item table";
    std::vector<ItemData> full(32, ItemData{});
    for (auto& it : full)
        it.itemId = 1;
    SaveData::SetList("MYINVENTORY", full);
    Enter(1);
    stage()->ShowDropItemWindow(1);
    EXPECT_EQ(Text(stage()->rewards.dropItem->text), gm()->GetLocalizeText("Word017"));
    EXPECT_EQ(SaveData::GetList("MYINVENTORY", std::vector<ItemData>{}).size(), 32u);
    // The book is kept by a call of its own, with the enemy first and the item second, so a full
    // inventory does not stop the entry.
    stage()->CheckCollection(3, 1);
    CollectionData book = SaveData::GetClass("MYCOLLECTION", CollectionData{});
    EXPECT_EQ(book.monsterList, std::vector<int>{3});
    EXPECT_EQ(book.itemList, std::vector<int>{1});
}

// The book is written to the store only when a defeat adds to it.
TEST_F(RewardsTest, TheBookIsStoredOnlyWhenItChanged) {
    // The extra "x" is no field of CollectionData and would be lost if the book were read and
    // written back, so unchanged text proves that nothing was stored.
    const char* stored = R"({"monsterList":[1],"itemList":[],"x":1})";
    SaveData::SetString("MYCOLLECTION", stored);
    Enter(1);
    // Enemy 1 is already in the book and item 0 means no drop, so there is nothing to add.
    stage()->CheckCollection(1, 0);
    EXPECT_EQ(SaveData::GetString("MYCOLLECTION", ""), stored); // untouched text: no set happened
    stage()->CheckCollection(2, 5);
    EXPECT_EQ(SaveData::GetClass("MYCOLLECTION", CollectionData{}), (CollectionData{{1, 2}, {5}}));
}

// One clear and what it should bring: the pop-up texts in the order they are joined, and whether a
// talk comes before the clear screen.
struct ClearCase {
    int stageNo;
    bool firstTime;
    std::vector<const char*> popUpKeys;
    bool talk;
};

TEST_F(RewardsTest, ClearsOpenWhatTheirStageOpensOnce) {
    const ClearCase cases[] = {
        {4, true, {"Word023"}, false},
        {4, false, {}, false},
        {20, true, {"Word025", "Word024"}, true},
        {20, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stageNo << (c.firstTime ? " first" : " again"));
        // A first clear has the record at the stage itself, a repeat one past it; both must end at
        // stageNo + 1, so a repeat leaves it unchanged.
        SaveData::SetInt("STAGEMAXNO", c.firstTime ? c.stageNo : c.stageNo + 1);
        SaveData::SetInt("TOWNLV", c.firstTime ? 1 : 4);
        SaveData::SetInt("RUMORLV", c.firstTime ? 1 : 4);
        Enter(c.stageNo);
        stage()->isGameClear = true;
        stage()->BeforeGameClear();
        std::string want;
        // Each message ends with a line break, the last one too; a repeat therefore expects an
        // empty string.
        for (const char* k : c.popUpKeys)
            want += gm()->GetLocalizeText(k) + "\n";
        EXPECT_EQ(stage()->popUpMessage, want);
        EXPECT_EQ(SaveData::GetInt("STAGEMAXNO", 1), c.stageNo + 1);
        harness->Wait(1.1f);
        EXPECT_EQ(Visible(stage()->talk.window->stageTalkWindow), c.talk);
        if (c.talk) {
            // The clear screen waits for the talk to run to its end, hence the long limit.
            ASSERT_TRUE(
                RunUntil([&] { return Visible(stage()->endScreens.gameClear->gameClearPanel); }, 120.f));
        }
        EXPECT_TRUE(Visible(stage()->endScreens.gameClear->gameClearPanel));
        harness->Wait(2.5f);
        // The pop-up follows the clear screen after a further delay and stays away when there is
        // no message.
        EXPECT_EQ(Visible(stage()->endScreens.gameClear->popUpWindow), !c.popUpKeys.empty());
        EXPECT_TRUE(harness->FindButton("GameClearOkButton") != nullptr);
    }
}

// The last stage's talk window lies over the battle buttons: each is covered whole or left
// whole, never a sliver showing at the window's side.
TEST_F(RewardsTest, TalkWindowCoversBattleButtonsWholeOrNotAtAll) {
    SaveData::SetInt("STAGEMAXNO", 20);
    Enter(20);
    stage()->isGameClear = true;
    stage()->BeforeGameClear();
    harness->Wait(1.1f);
    GameObject* window = stage()->talk.window->stageTalkWindow;
    ASSERT_TRUE(Visible(window));
    const Rect talk = window->GetComponent<ui::RectTransform>()->CanvasRect();
    int covered = 0;
    for (auto& o : Scene::Current().objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || !o->GetComponent<ui::Button>()) continue;
        const Rect b = o->GetComponent<ui::RectTransform>()->CanvasRect();
        // Buttons wholly outside the talk are fine and are not counted.
        if (!test::Overlap(b, talk)) continue;
        EXPECT_TRUE(test::Inside(b, talk))
            << o->name << " at " << test::Describe(b) << " shows beside the talk at " << test::Describe(talk);
        ++covered;
    }
    // Without this the loop would also pass if it met no button under the window at all.
    EXPECT_GE(covered, 3) << "the potions and the slash button lie under the talk";
}

TEST_F(RewardsTest, AQuestClearUsesUpTheQuestAndOpensNothing) {
    SaveData::SetInt("STAGEMAXNO", 6);
    SaveData::SetClass("QUESTDATA", QuestData{2, 4, 2});
    // Reads the stored quest into gm(), so it has to come after SetClass and before the scene
    // loads.
    gm()->ResetQuest();
    ASSERT_TRUE(harness->LoadScene("StageScene"));
    stage()->BeforeGameClear();
    QuestData q = SaveData::GetClass("QUESTDATA", QuestData{});
    // A questNo of 0 marks the quest as used up; its wave count and boss number stay as they were.
    EXPECT_EQ(q.questNo, 0);
    EXPECT_EQ(q.questWave, 4);
    EXPECT_EQ(q.questBossNo, 2);
    // Quests do not count as story progress, so neither the stage record nor the town level moves.
    EXPECT_EQ(SaveData::GetInt("STAGEMAXNO", 1), 6);
    EXPECT_EQ(SaveData::GetInt("TOWNLV", 1), 1);
}

TEST_F(RewardsTest, EveryFourthResultScreenShowsAnInterstitial) {
    Enter(1);
    // Set to 0 so that the sequence starts at a known place: three calls only count, the fourth
    // sets the counter back and the fifth begins again.
    gm()->interAdCount = 0;
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i) {
        stage()->ReadyInterAd();
        counts.push_back(gm()->interAdCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(RewardsTest, TheClearVideoOfferComesAtTheLatestOnTheFourthClear) {
    Enter(1);
    // Whether an offer comes before the fourth clear is left to chance, so the rule is tried over
    // 20 fresh runs.
    for (int run = 0; run < 20; ++run) {
        gm()->movieAdCount = 0;
        int offers = 0;
        for (int i = 0; i < 4; ++i) {
            int before = gm()->movieAdCount;
            stage()->ReadyMovieAd2();
            if (gm()->movieAdCount == 0) offers++; // an offer resets the counter
            // A call either adds one or resets to 0, so the counter can never skip past the point
            // where an offer is due.
            EXPECT_LE(gm()->movieAdCount, before + 1);
        }
        EXPECT_GE(offers, 1);
    }
}

TEST_F(RewardsTest, TheVideoRewardIsAddedAndSavedToFile) {
    SaveData::SetInt("STAGEMAXNO", 12);
    SaveData::SetInt("MYCOIN", 100);
    Enter(1);
    stage()->OnWatchFinished();
    // The reward is 500 coins here, on top of the 100 already held.
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 600);
    // Changes only the value in memory; loading must bring back 600, which works only if the
    // reward was written to the file.
    SaveData::SetInt("MYCOIN", 0);
    SaveData::Load(); // what the file holds
    EXPECT_EQ(SaveData::GetInt("MYCOIN", 0), 600);
}

TEST_F(RewardsTest, TheQuitWindowPausesEverythingUntilNo) {
    // Stage 2 has to count as cleared, or there would be no button to leave it by.
    SaveData::SetInt("STAGEMAXNO", 3);
    Enter(2);
    ASSERT_TRUE(harness->Click("MapBackButton"));
    EXPECT_EQ(Time::timeScale, 0.f);
    float x = hero()->transform().position().x;
    harness->Frames(60);
    // Frames still run while the window is open, but with timeScale 0 the hero must not move at
    // all, hence the exact comparison.
    EXPECT_EQ(hero()->transform().position().x, x);
    ASSERT_TRUE(harness->Click("StageModalNoButton"));
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_FALSE(Visible(stage()->endScreens.quit->quitPanel));
    ASSERT_TRUE(harness->Click("MapBackButton"));
    ASSERT_TRUE(harness->Click("StageModalYesButton"));
    // Yes has to restore the scale as No does: timeScale is static and outlives the scene, so the
    // map would otherwise open with time standing still.
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_TRUE(harness->UntilScene("MapScene", 3.f)) << harness->error();
}

} // namespace
} // namespace rw::stagetest
