/*
 * Checks how Resources finds sprites, animations, object templates and JSON content, and what it
 * does when nothing answers. The fixture empties the caches around each test and captures the log,
 * so a test can count log lines as well as compare results. Provider and template tests register
 * callbacks under path prefixes of their own; JSON tests first write files to a temporary
 * directory and point Resources at it. Asking twice for the same path shows that a hit comes from
 * the cache and that a miss is logged once.
 */
#include "engine_fixture.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// The width is the tag: a test reads `w` back to tell which provider made the sprite.
Sprite Tagged(int w) {
    return Sprite::FromImage(Image(w, 1, {1, 2, 3, 255}));
}

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Starts without cached hits or misses, so that call counts and log lines belong to this
        // test.
        Resources::ClearCaches();
        Log::Capture(&log);
    }
    void TearDown() override {
        // The log is a member of the fixture, so the capture has to end before the fixture goes
        // away.
        Log::Capture(nullptr);
        Resources::SetContentDir("");
        Resources::ClearCaches();
        std::error_code ec;
        // `dir` stays empty in tests that never call Content. The error_code overload reports a
        // failed removal without throwing out of TearDown.
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    // A private content directory with the given files.
    void Content(std::initializer_list<std::pair<std::string, std::string>> files) {
        // The process id keeps parallel runs apart, but tests within one process share the path,
        // so each relies on the removal in TearDown.
        dir = fs::temp_directory_path() / ("rw_res_test_" + std::to_string(::getpid()));
        for (auto& [name, text] : files) {
            // A name may hold directories: "StageMap/Stage1_1.json" needs StageMap before the
            // stream can open.
            fs::create_directories((dir / name).parent_path());
            // The stream is a temporary, closed at the end of the statement, so the text is on
            // disk before a test reads it.
            std::ofstream(dir / name) << text;
        }
        Resources::SetContentDir(dir.string());
    }
    int Lines() const { return int(std::count(log.begin(), log.end(), '\n')); }
    std::string log;
    fs::path dir;
};

TEST_F(ResourcesTest, LongestPrefixWinsAndShorterOnesCatchWhatItDeclines) {
    int calls = 0;
    Resources::AddSpriteProvider("ResTest/", [&](const std::string&) {
        ++calls;
        return std::optional<Sprite>(Tagged(1));
    });
    // The return type is spelled out because the body returns both std::nullopt and a Sprite,
    // which a lambda cannot deduce as one type.
    Resources::AddSpriteProvider("ResTest/Icons/", [&](const std::string& p) -> std::optional<Sprite> {
        ++calls;
        if (p == "ResTest/Icons/none") return std::nullopt;
        return Tagged(2);
    });
    EXPECT_EQ(Resources::GetSprite("ResTest/Icons/a").w, 2);
    // The longer prefix declines this path, so the "ResTest/" provider answers with width 1.
    EXPECT_EQ(Resources::GetSprite("ResTest/Icons/none").w, 1);
    EXPECT_EQ(Resources::GetSprite("ResTest/Other").w, 1);
    int before = calls;
    EXPECT_EQ(Resources::GetSprite("ResTest/Icons/a").w, 2); // cached
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Lines(), 0);
}

TEST_F(ResourcesTest, MissingSpriteLogsOnceAndGivesAVisiblePlaceholder) {
    EXPECT_FALSE(Resources::HasSprite("ResTestMissing/thing"));
    Sprite a = Resources::GetSprite("ResTestMissing/thing");
    Sprite b = Resources::GetSprite("ResTestMissing/thing");
    ASSERT_TRUE(a.valid());
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.texture->image().at(0, 0), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(Lines(), 1);
    EXPECT_NE(log.find("ResTestMissing/thing"), std::string::npos);
    // The placeholder handed out above does not count as having the sprite.
    EXPECT_FALSE(Resources::HasSprite("ResTestMissing/thing"));
}

TEST_F(ResourcesTest, AnimationsByPrefixAndMissingOnesAreNull) {
    Resources::AddAnimationProvider("ResTestAnim/", [](const std::string& p) {
        auto set = std::make_shared<AnimationSet>();
        // The path goes into the clip name, so the test can see that the provider got it whole,
        // prefix included.
        set->clips["Wait"].name = p;
        return set;
    });
    auto set = Resources::GetAnimation("ResTestAnim/Hero");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Find("Wait")->name, "ResTestAnim/Hero");
    // Compares pointers: the second lookup gives the same set, not an equal one built again.
    EXPECT_EQ(Resources::GetAnimation("ResTestAnim/Hero"), set);
    EXPECT_EQ(Resources::GetAnimation("ResTestNoAnim/Hero"), nullptr);
    EXPECT_EQ(Resources::GetAnimation("ResTestNoAnim/Hero"), nullptr);
    EXPECT_EQ(Lines(), 1);
}

TEST_F(ResourcesTest, TemplatesAreInstancedUnderTheParent) {
    Resources::AddTemplate("ResTestObj/", [](Scene& s, const std::string& path, GameObject* parent) {
        // Names the object after the part behind the slash: "ResTestObj/Enemy12" becomes
        // "Enemy12".
        GameObject* o = s.Create(path.substr(path.find('/') + 1), parent);
        s.Create("Part", o);
        return o;
    });
    GameObject* root = Make("Root");
    GameObject* e = Resources::Instantiate("ResTestObj/Enemy12", root, {1.5f, -2.f});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "Enemy12");
    EXPECT_EQ(e->transform.parent(), root);
    EXPECT_EQ(e->transform.localPosition, (Vec2{1.5f, -2.f}));
    EXPECT_NE(e->FindChild("Part"), nullptr);
    // The prefix alone decides, so a name that was never instantiated counts too.
    EXPECT_TRUE(Resources::HasTemplate("ResTestObj/Anything"));
    EXPECT_FALSE(Resources::HasTemplate("ResTestNone/Enemy1"));
    EXPECT_EQ(Resources::Instantiate("ResTestNone/Enemy1", root), nullptr);
    EXPECT_EQ(Lines(), 1);
    EXPECT_NE(log.find("ResTestNone/Enemy1"), std::string::npos);
}

TEST_F(ResourcesTest, JsonContentLoadsAndFailuresLogOnceWithTheReason) {
    // The second text is cut off after the 2: the `)` belongs to the raw string's delimiter, so
    // the array and the object both stay open and parsing fails.
    Content({{"StageMap/Stage1_1.json", R"({"b": 1, "a": [1, 2]})"}, {"Broken.json", R"({"a": [1, 2)"}});
    const auto* j = Resources::LoadJson("StageMap/Stage1_1");
    ASSERT_TRUE(j);
    // An object sorted by key would start with "a".
    EXPECT_EQ(j->begin().key(), "b"); // declaration order kept
    EXPECT_EQ((*j)["a"][1], 2);
    EXPECT_EQ(Resources::LoadJson("StageMap/Stage1_1"), j);
    EXPECT_TRUE(Resources::ContentExists("StageMap/Stage1_1"));
    EXPECT_FALSE(Resources::ContentExists("StageMap/Stage9_9"));
    EXPECT_EQ(Lines(), 0);

    EXPECT_EQ(Resources::LoadJson("StageMap/Stage9_9"), nullptr);
    EXPECT_EQ(Resources::LoadJson("StageMap/Stage9_9"), nullptr);
    EXPECT_EQ(Lines(), 1);
    EXPECT_NE(log.find("StageMap/Stage9_9"), std::string::npos);

    // Starts the count again, so the line checked below can only come from the broken file.
    log.clear();
    EXPECT_EQ(Resources::LoadJson("Broken"), nullptr);
    EXPECT_EQ(Resources::LoadJson("Broken"), nullptr);
    EXPECT_EQ(Lines(), 1);
    EXPECT_NE(log.find("Broken.json"), std::string::npos);
    EXPECT_NE(log.find("parse"), std::string::npos);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheContentDirectory) {
    Content({{"inside/x.json", "{}"}});
    fs::create_directories(dir / "..");
    // The file really exists outside the directory, so a null result comes from refusing the path
    // and not from a missing file.
    std::ofstream(dir.parent_path() / "rw_res_outside.json") << "{}";
    EXPECT_EQ(Resources::LoadJson("../rw_res_outside"), nullptr);
    EXPECT_EQ(Resources::LoadJson("/etc/hostname"), nullptr);
    // Enters a directory that exists, then climbs two levels, which ends beside the content
    // directory.
    EXPECT_FALSE(Resources::ContentExists("inside/../../rw_res_outside"));
    EXPECT_NE(Resources::LoadJson("inside/x"), nullptr);
    // TearDown removes only `dir`, and this file lies next to it.
    fs::remove(dir.parent_path() / "rw_res_outside.json");
}

TEST_F(ResourcesTest, ContentOptionBeatsTheEnvironment) {
    Content({{"only_here.json", "[1]"}});
    EXPECT_EQ(Resources::ContentDir(), dir.string() + "/");
    EXPECT_NE(Resources::LoadJson("only_here"), nullptr);
}

} // namespace
} // namespace rw::test
