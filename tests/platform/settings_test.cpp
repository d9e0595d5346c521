/*
 * Runs a headless app over a temporary data directory and checks which settings it loads, which it
 * saves and what becomes of a settings file it cannot use. A test may write the file first and
 * then calls Start, which builds a Harness over that directory. A second Start stands for the next
 * run of the app, so what comes back after it was not just left over in the old Harness. Settings,
 * KeyBindings and Log are reached through static calls and outlive a Harness, so the fixture has
 * to put them back after each test.
 */
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace rw {
namespace {

namespace fs = std::filesystem;

// A headless app over a fresh data directory, which the test may seed with a settings file.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // directories. Process ids come round again, so leftovers under the same name are removed
        // before the directory is made.
        dir = fs::temp_directory_path() / ("rw_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Two groups; B2 shares A1's key across groups, which is allowed.
        KeyBindings::Define("TestJump", "testA", {"W", "Up"});
        KeyBindings::Define("TestFire", "testA", {"F"});
        KeyBindings::Define("TestOpen", "testB", {"W"});
        // The last argument makes the action one that cannot be rebound: Rebind answers Unknown
        // for it, and a key given for it in the file is ignored.
        KeyBindings::Define("TestFixed", "testB", {"Tab"}, false);
    }
    void TearDown() override {
        // The capture ends first because it writes into a string local to a test. The app then
        // goes before the shared settings and the directory it was started with.
        Log::Capture(nullptr);
        app.reset();
        Settings::Reset();
        KeyBindings::ClearPlayerKeys();
        fs::remove_all(dir);
    }
    std::string File() const { return (dir / Settings::kFileName).string(); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // Start reads it. Binary mode keeps the bytes as given for the later comparison with the copy
    // set aside.
    void Write(const std::string& text) { std::ofstream(File(), std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Finds the copies kept of damaged files. Searching backwards from position 0 can match only
    // at the start of the name, so settings.json itself is not counted.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) out.push_back(e.path());
        return out;
    }
    void Start(const std::string& lang = "") {
        AppOptions o;
        o.firstScene = "";
        o.saveDir = dir.string();
        o.lang = lang;
        // The old app must be gone before the new one is built; the assignment alone would
        // construct the second while the first still lived.
        app.reset();
        app = std::make_unique<Harness>(o);
    }
    fs::path dir;
    std::unique_ptr<Harness> app;
};

TEST_F(SettingsTest, MissingDamagedPartialAndUnknownFilesLoad) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no file
        // True only where the text as a whole is not a JSON object. An object with wrong types or
        // values in it is not damaged: those fields fall back one by one.
        bool damaged;
        std::string language;
        // 0 means that no usable window size was stored. A good height does not rescue a bad
        // width: "big" by 600 gives 0.
        int width;
        std::vector<std::string> jump;
    } cases[] = {
        {"missing", nullptr, false, "", 0, {"W", "Up"}},
        {"not JSON", "{\"language\": \"ja\",", true, "", 0, {"W", "Up"}},
        {"not an object", "[\"ja\"]", true, "", 0, {"W", "Up"}},
        {"empty", "", true, "", 0, {"W", "Up"}},
        {"partial", "{\"language\": \"ja\"}", false, "ja", 0, {"W", "Up"}},
        {"unknown fields",
         "{\"future\": {\"a\": 1}, \"window\": {\"width\": 900, \"height\": 600, \"tilt\": 3}}",
         false,
         "",
         900,
         {"W", "Up"}},
        {"wrong types",
         "{\"language\": 5, \"window\": {\"width\": \"big\", \"height\": 600}, \"keys\": []}",
         false,
         "",
         0,
         {"W", "Up"}},
        {"bad values",
         "{\"language\": \"fr\", \"window\": {\"width\": -5, \"height\": 99999}}",
         false,
         "",
         0,
         {"W", "Up"}},
        {"keys", "{\"keys\": {\"TestJump\": [\"space\"]}}", false, "", 0, {"Space"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.file) Write(c.file);
        std::string log;
        // Captures only what Start logs, and ends before the string goes out of scope at the end
        // of the round.
        Log::Capture(&log);
        Start();
        Log::Capture(nullptr);
        EXPECT_EQ(Settings::Language(), c.language);
        EXPECT_EQ(Settings::Window().width, c.width);
        EXPECT_EQ(KeyBindings::Keys("TestJump"), c.jump);
        EXPECT_EQ(Aside().size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            // Logged, the old bytes kept beside, and a fresh file of defaults in its place.
            EXPECT_NE(log.find("damaged"), std::string::npos) << log;
            std::ifstream in(Aside()[0], std::ios::binary);
            std::stringstream old;
            old << in.rdbuf();
            EXPECT_EQ(old.str(), c.file);
            // With exceptions turned off, bad text parses to a discarded value, which fails the
            // object check instead of throwing. An unchosen language must stay out of the fresh
            // file.
            auto fresh = nlohmann::json::parse(Read(), nullptr, false);
            ASSERT_TRUE(fresh.is_object());
            EXPECT_FALSE(fresh.contains("language"));
        }
        if (!c.file) {
            EXPECT_FALSE(fs::exists(File())); // nothing is written until something changes
        }
    }
}

TEST_F(SettingsTest, SavedSettingsComeBackAndUnknownFieldsSurvive) {
    Write("{\"future\": {\"a\": 1}}");
    Start();
    // Window() gives a reference, so this changes the settings in memory. The order is width,
    // height, hasPosition, x, y, fullscreen, maximized.
    Settings::Window() = {1000, 800, true, 40, 30, false, true};
    Settings::ChooseLanguage("ja");
    EXPECT_EQ(Device::Language(), "ja");
    EXPECT_FALSE(fs::exists(File() + ".tmp"));
    Start();
    const WindowSettings& w = Settings::Window();
    EXPECT_EQ(w.width, 1000);
    EXPECT_EQ(w.height, 800);
    EXPECT_TRUE(w.hasPosition);
    EXPECT_EQ(w.x, 40);
    EXPECT_EQ(w.y, 30);
    EXPECT_FALSE(w.fullscreen);
    EXPECT_TRUE(w.maximized);
    EXPECT_EQ(Device::Language(), "ja");
    // Saving must carry along fields the program does not know, or a rewrite of the file would
    // lose them.
    EXPECT_EQ(nlohmann::json::parse(Read())["future"]["a"], 1);
}

TEST_F(SettingsTest, LanguageFlagBeatsTheChoiceForOneRunAndAChoiceBeatsTheFlag) {
    Write("{\"language\": \"ja\"}");
    Start("en");
    EXPECT_EQ(Device::Language(), "en");
    // The file already says "ja", but the flag has the device on "en". Choosing the stored value
    // again must still take effect, so it cannot be skipped as no change.
    Settings::ChooseLanguage("ja"); // chosen in the options during that run
    EXPECT_EQ(Device::Language(), "ja");
    Start();
    EXPECT_EQ(Device::Language(), "ja");
}

TEST_F(SettingsTest, RebindingRefusesConflictsAndReservedKeysAndIsKept) {
    Start();
    using Kind = KeyBindings::Refusal::Kind;
    struct Case {
        const char* action;
        // An action has slots 0 and 1; slot 2 is refused as Unknown.
        int slot;
        const char* key;
        Kind refusal;
        const char* other;
    } cases[] = {
        {"TestJump", 0, "F", Kind::Conflict, "TestFire"}, // same group
        {"TestJump", 0, "Escape", Kind::Reserved, ""},
        {"TestJump", 1, "F11", Kind::Reserved, ""},
        {"TestJump", 0, "NoSuchKey", Kind::Unknown, ""},
        {"TestJump", 2, "K", Kind::Unknown, ""},
        {"TestFixed", 0, "K", Kind::Unknown, ""},
        {"TestOpen", 0, "space", Kind::None, ""}, // another group may share keys
        {"TestFire", 1, "G", Kind::None, ""},
        {"TestJump", 0, "Up", Kind::None, ""}, // moves from slot 1 to slot 0
    };
    // The cases share one set of bindings and run in order. A refused one changes nothing, so
    // TestJump still holds W and Up at the last case; moving Up to slot 0 then replaces W and
    // empties slot 1, leaving only Up.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.key);
        KeyBindings::Refusal r = KeyBindings::Rebind(c.action, c.slot, c.key);
        EXPECT_EQ(r.kind, c.refusal);
        EXPECT_EQ(r.otherAction, c.other);
    }
    EXPECT_EQ(KeyBindings::Keys("TestJump"), (std::vector<std::string>{"Up"}));
    EXPECT_EQ(KeyBindings::Keys("TestFire"), (std::vector<std::string>{"F", "G"}));
    EXPECT_EQ(KeyBindings::Keys("TestOpen"), (std::vector<std::string>{"Space"}));
    EXPECT_EQ(KeyBindings::Label("TestFire"), "F / G");

    // G sits in the second slot, so this shows that either slot triggers the action.
    Input::PressKey("G");
    EXPECT_TRUE(KeyBindings::Down("TestFire"));
    EXPECT_TRUE(KeyBindings::Held("TestFire"));
    EXPECT_FALSE(KeyBindings::Down("TestJump"));
    Input::Reset();

    Start(); // the next run reads them back
    EXPECT_EQ(KeyBindings::Keys("TestFire"), (std::vector<std::string>{"F", "G"}));
    EXPECT_FALSE(KeyBindings::IsDefault());
    KeyBindings::ResetToDefaults();
    EXPECT_TRUE(KeyBindings::IsDefault());
    Start();
    EXPECT_EQ(KeyBindings::Keys("TestJump"), (std::vector<std::string>{"W", "Up"}));
    // Only keys that differ from the defaults are stored. This also holds if "keys" is absent,
    // since looking it up then gives null, which counts as empty.
    EXPECT_TRUE(nlohmann::json::parse(Read())["keys"].empty());
}

TEST_F(SettingsTest, UnusableKeysInTheFileFallBackToDefaults) {
    Write(R"({"keys": {
        "TestJump": ["F"],
        "TestFire": ["Escape"],
        "TestOpen": ["K", "K"],
        "TestFixed": ["Z"],
        "Later": ["L"]
    }})");
    Start();
    // TestJump's F would clash with TestFire, which keeps its defaults (its Escape is refused).
    EXPECT_EQ(KeyBindings::Keys("TestJump"), (std::vector<std::string>{"W", "Up"}));
    EXPECT_EQ(KeyBindings::Keys("TestFire"), (std::vector<std::string>{"F"}));
    // One key listed twice makes the whole entry unusable; it is not cut down to a single K.
    EXPECT_EQ(KeyBindings::Keys("TestOpen"), (std::vector<std::string>{"W"}));
    EXPECT_EQ(KeyBindings::Keys("TestFixed"), (std::vector<std::string>{"Tab"}));
    // An action this build does not define is kept for the build that does.
    EXPECT_EQ(KeyBindings::ToJson()["Later"], nlohmann::json::array({"L"}));
}

} // namespace
} // namespace rw
