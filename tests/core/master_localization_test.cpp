/*
 * Tests the choice between Japanese and English, from the bare lookup up to widgets on screen. The
 * device language gives a code, 0 for Japanese and 1 for the other languages tried, and that code
 * selects a column, a string or a page of text. Small hand-made tables pin the lookup rules, the
 * shipped tables show that a language change takes effect at once, and the widget tests run a
 * frame to let the localising components act. The language override is global, so the fixtures
 * that set it clear it again.
 */
#include "core/master/Localization.h"
#include "core/master/LocalizeImage.h"
#include "core/master/LocalizeText.h"
#include "core/master/MasterData.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/isolated_test.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace rw {
namespace {

// Adds a second sheet as a decoy: its key "Only2" must not be found, which shows that the search
// stops after the first sheet.
MasterTable<LocalizeRow> Table(std::vector<LocalizeRow> rows) {
    MasterTable<LocalizeRow> t;
    t.sheets.push_back({"words", std::move(rows)});
    t.sheets.push_back({"second sheet is never read", {{"Only2", "二", "Two"}}});
    return t;
}

// Clears the override even when an assertion ends the test early, so the next test does not
// inherit its language.
class Language : public ::testing::Test {
protected:
    void TearDown() override { Device::SetLanguageOverride(""); }
};

TEST_F(Language, OnlyJapanesePicksTheJapaneseColumns) {
    auto t = Table({{"Word022", "レベルアップ！", "Level up!"}});
    struct Case {
        const char* lang;
        int code;
        const char* text;
    } cases[] = {
        {"ja", 0, "レベルアップ！"}, {"en", 1, "Level up!"}, {"fr", 1, "Level up!"}, {"zh", 1, "Level up!"}};
    for (const Case& c : cases) {
        Device::SetLanguageOverride(c.lang);
        int code = Localization::GetLocalizeCode();
        // Checked apart from the texts, so a failure shows whether the code or the column choice
        // went wrong.
        EXPECT_EQ(code, c.code) << c.lang;
        EXPECT_EQ(Localization::Lookup(t, "test", "Word022", code), c.text) << c.lang;
        EXPECT_EQ(Localization::Pick(code, "毒", "Poison"), c.code == 0 ? "毒" : "Poison") << c.lang;
    }
}

TEST_F(Language, ShippedTablesFollowTheDeviceLanguageOnEveryCall) {
    MasterData::Reset();
    Device::SetLanguageOverride("ja");
    EXPECT_EQ(Localization::GetLocalizeText("Word017"), "持ち物がいっぱいです。");
    EXPECT_EQ(Localization::GetLocalizeName("Enemy001"), "グリーンスライム");
    Device::SetLanguageOverride("en"); // not cached: the next call sees the change
    EXPECT_EQ(Localization::GetLocalizeText("Word017"), "Your bag is full.");
    EXPECT_EQ(Localization::GetLocalizeName("Enemy001"), "Green Slime");
    EXPECT_EQ(Localization::GetLocalizeName("QuestStage005"), "Abyssal Throne");
    // Passes the code directly, so this does not depend on the override: 0 and 1 must give
    // different texts for the same talk.
    EXPECT_NE(MasterData::EventTalk(0, 0), MasterData::EventTalk(0, 1));
    EXPECT_FALSE(MasterData::EventTalk(1, 1).empty());
}

TEST(Localization, FirstRowWinsAndKeysCompareExactly) {
    auto t = Table(
        {{"Town001", "一番目", "First"}, {"town001", "小文字", "lower"}, {"Town001", "二番目", "Second"}});
    // "Town001" occurs twice and the earlier row must win in both languages, while "town001" is a
    // different key because case counts.
    EXPECT_EQ(Localization::Lookup(t, "test", "Town001", 1), "First");
    EXPECT_EQ(Localization::Lookup(t, "test", "Town001", 0), "一番目");
    EXPECT_EQ(Localization::Lookup(t, "test", "town001", 1), "lower");
    EXPECT_EQ(Localization::Lookup(t, "test", "Only2", 1), "Only2"); // later sheets are not searched
}

// A missing key comes back as the text itself, so the gap is visible on screen. The second lookup
// asks for the other language and still adds no line, so the single report is per key and not per
// language. The odd key is used nowhere else here, since an earlier miss could already have used
// up its one line.
TEST(Localization, MissingKeyGivesTheKeyAndLogsOnce) {
    std::string log;
    Log::Capture(&log);
    auto t = Table({{"Word003", "なし", "None"}});
    EXPECT_EQ(Localization::Lookup(t, "Entity_LocalizeData", "Word999MissingOnce", 1), "Word999MissingOnce");
    EXPECT_EQ(Localization::Lookup(t, "Entity_LocalizeData", "Word999MissingOnce", 0), "Word999MissingOnce");
    // Stops the capture before the checks, as log is a local string that must not be written to
    // after the test ends.
    Log::Capture(nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("Entity_LocalizeData has no key \"Word999MissingOnce\""), std::string::npos) << log;
}

// The page count is the number of bars plus one, and empty pages are kept: "a||b|" has three bars
// and gives four pages, the second and the last of them empty. An empty text is still one page.
TEST(Localization, PagedTextsSplitAtEveryBar) {
    struct Case {
        const char* text;
        std::vector<std::string> pages;
    } cases[] = {
        {"Hello.|How are you?|Farewell.", {"Hello.", "How are you?", "Farewell."}},
        {"One page only", {"One page only"}},
        {"", {""}},
        {"a||b|", {"a", "", "b", ""}},
        {"こんにちは|さようなら", {"こんにちは", "さようなら"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::SplitPages(c.text), c.pages) << c.text;
}

class LocalizedWidgets : public test::IsolatedTest {
protected:
    void SetUp() override {
        AppOptions o;
        o.firstScene = "";
        h = std::make_unique<Harness>(o);
    }
    void TearDown() override {
        // Clears the objects while the harness still exists, because h is only destroyed with the
        // fixture after this.
        Scene::Current().ClearAll();
        Device::SetLanguageOverride("");
    }
    // Builds a label the way a scene would: Japanese text and size 30 on the widget, the English
    // variant on a component beside it. An English size of 0 means that the authored size is kept.
    ui::Text* Label(int englishFontSize) {
        GameObject* go = Scene::Current().Create("Label");
        auto* text = go->AddComponent<ui::Text>();
        text->SetText("はじめる");
        text->fontSize = 30.f;
        auto* loc = go->AddComponent<LocalizeText>();
        loc->englishText = "Start";
        loc->englishFontSize = englishFontSize;
        return text;
    }
    std::unique_ptr<Harness> h;
};

TEST_F(LocalizedWidgets, EnglishDeviceSwapsTextAndOnlyANonZeroSize) {
    Device::SetLanguageOverride("en");
    ui::Text* keepSize = Label(0);
    ui::Text* newSize = Label(24);
    // The swap happens while a frame runs, not when the component is added, so the texts must not
    // be read before this.
    h->Frames(1);
    EXPECT_EQ(keepSize->text(), "Start");
    EXPECT_FLOAT_EQ(keepSize->fontSize, 30.f);
    EXPECT_EQ(newSize->text(), "Start");
    EXPECT_FLOAT_EQ(newSize->fontSize, 24.f);
}

TEST_F(LocalizedWidgets, JapaneseDeviceKeepsWhatTheSceneAuthored) {
    Device::SetLanguageOverride("ja");
    // Given an English size of 24 on purpose: on a Japanese device neither the text nor the size
    // may be taken over.
    ui::Text* label = Label(24);
    GameObject* go = Scene::Current().Create("Logo");
    auto* image = go->AddComponent<ui::Image>();
    // The widths 10 and 20 only serve to tell the two pictures apart; no real image is needed.
    image->sprite.w = 10;
    auto* loc = go->AddComponent<LocalizeImage>();
    loc->englishSprite.w = 20;
    h->Frames(1);
    EXPECT_EQ(label->text(), "はじめる");
    EXPECT_FLOAT_EQ(label->fontSize, 30.f);
    EXPECT_EQ(image->sprite.w, 10);
}

TEST_F(LocalizedWidgets, EnglishDeviceShowsTheEnglishPicture) {
    Device::SetLanguageOverride("en");
    GameObject* go = Scene::Current().Create("Logo");
    auto* image = go->AddComponent<ui::Image>();
    image->sprite.w = 10;
    go->AddComponent<LocalizeImage>()->englishSprite.w = 20;
    h->Frames(1);
    // A width of 20 shows that the English sprite has replaced the authored one.
    EXPECT_EQ(image->sprite.w, 20);
}

} // namespace
} // namespace rw
