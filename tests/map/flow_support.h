#pragma once
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "core/save/SaveKeys.h"
#include "platform/Ads.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/game_test.h"
#include "town/HomeSceneManager.h"

#include <functional>
#include <string>
#include <vector>

namespace rw::test {

// Whole player journeys through the scenes, driven only by buttons and keys as a player
// would; the state is set up through the save store and checked there and on screen.
class FlowTest : public GameTest {
protected:
    // The ad provider outlives a harness, with its clock: each journey gets a fresh one of
    // the same kind, as a new run of the game would.
    void SetUp() override {
        GameTest::SetUp();
        ads::SetProvider(ads::MakeProvider(ads::Provider().name()));
    }

    // Starts the game again, as after quitting it: the store is read afresh from the file.
    // `adjust` changes the options (language, first scene, safe area).
    void Relaunch(const std::function<void(AppOptions&)>& adjust = {}) {
        AppOptions o;
        o.firstScene = "";
        o.saveDir = saveDir;
        o.lang = "en";
        o.seed = 1;
        if (adjust) adjust(o);
        h.reset();
        SaveData::ResetInstance();
        h = std::make_unique<Harness>(o);
    }
    // ... from the title.
    void RelaunchFromTitle() {
        Relaunch([](AppOptions& o) { o.firstScene = "TitleScene"; });
    }

    // A saved game past the opening with a hero of that level, those status values and a
    // rarity-7 weapon and armour equipped.
    static void SeedHero(int lv, int str, int vit, int agi, int intel) {
        SaveData::SetInt(SaveKeys::OpeningEvent, 1);
        SaveData::SetInt(SaveKeys::PlayerLv, lv);
        SaveData::SetInt(SaveKeys::StatusStr, str);
        SaveData::SetInt(SaveKeys::StatusVit, vit);
        SaveData::SetInt(SaveKeys::StatusAgi, agi);
        SaveData::SetInt(SaveKeys::StatusInt, intel);
        ItemData weapon{40, 7, 1, 1, 0, 0, 0, 0, 0};
        ItemData armour{70, 7, 2, 2, 0, 0, 0, 0, 0};
        SaveData::SetList<ItemData>(SaveKeys::MyInventory, {weapon, armour});
    }
    static void SeedStrongHero() { SeedHero(60, 400, 300, 100, 100); }

    // Runs frames until cond holds; false after maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& cond, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60.f); ++i) {
            if (cond()) return true;
            h->Frames(1);
        }
        return cond();
    }

    // Fights through the stage holding the slash key and closing every level-up window,
    // until `done` holds.
    bool FightUntil(const std::function<bool()>& done, float maxSeconds = 400.f) {
        h->KeyDown("Space");
        bool reached = RunUntil(
            [&] {
                if (h->FindButton("LvUpDoneButton")) h->Click("LvUpDoneButton");
                return done();
            },
            maxSeconds);
        h->KeyUp("Space");
        return reached;
    }
    // ... until the button named `until` is clickable (the clear screen's OK, a game-over button).
    bool FightUntil(const std::string& until, float maxSeconds = 400.f) {
        return FightUntil([&] { return h->FindButton(until) != nullptr; }, maxSeconds);
    }

    // In town: walks with the arrow key ("Left" or "Right") to the townsperson with that talk
    // number, stops there and talks, line after line, to the end; then the window `opens`
    // is open ("" = none).
    void TalkTo(int talkNo, const std::string& key, const std::string& opens) {
        auto* town = Find<HomeSceneManager>();
        ASSERT_NE(town, nullptr);
        h->KeyDown(key);
        bool reached = RunUntil([&] { return town->peopleTalkNo == talkNo && Active("TalkButton"); }, 15);
        h->KeyUp(key);
        ASSERT_TRUE(reached) << "no talk " << talkNo << " on the way, last " << town->peopleTalkNo;
        h->Frames(2);
        ASSERT_TRUE(Active("TalkButton")) << "the hero stopped beside talk " << talkNo;
        Click("TalkButton");
        ASSERT_TRUE(Active("TalkWindow"));
        for (int i = 0; i < 40 && Active("TalkWindow"); ++i) {
            h->Frames(30);
            Click("TalkButton");
        }
        ASSERT_FALSE(Active("TalkWindow")) << "talk " << talkNo << " never ends";
        if (!opens.empty()) {
            ASSERT_TRUE(Active(opens)) << "after talk " << talkNo;
        }
        EXPECT_EQ(town->isShowWindow, !opens.empty()) << "after talk " << talkNo;
    }

    // Goes to the map from the town and starts the stage under the cursor, or the held quest.
    void StartFromMap(bool quest) {
        Click("MapMoveButton");
        ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
        if (quest) {
            ASSERT_TRUE(h->UntilButton("ShowRumorWindow", 2)) << h->error();
            Click("ShowRumorWindow");
            Click("RumorMoveDoneButton");
        } else {
            ASSERT_TRUE(h->UntilButton("MapMoveDoneButton", 2)) << h->error();
            Click("MapMoveDoneButton");
        }
        ASSERT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
    }

    static QuestData StoredQuest() {
        return SaveData::GetClass<QuestData>(SaveKeys::QuestDataKey, QuestData{});
    }
    static std::string Word(const std::string& key) { return GameMasterManager::GetLocalizeText(key); }
    // The file's contents read back, as at the next start of the game.
    static void ReloadFromFile() { SaveData::ResetInstance(); }
};

} // namespace rw::test
