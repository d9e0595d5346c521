/*
 * Tests the script driver that plays the game without a player: lines such as "click StartButton"
 * or "wait 0.25" are run one at a time or from a file, and each either succeeds or leaves an error
 * text. A small menu scene stands in for the game, with buttons that are usable, locked or hidden
 * and a component that counts key frames. The tests run lines and then read those counters, the
 * scene name or the written files. Scenes and the dump provider are registered once and stay for
 * the whole process, so the data they read has to be reset after each test.
 */
#include "engine_fixture.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/ui/ButtonBase.h"
#include "support/isolated_test.h"
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// Counts what the driver sends to it. It can refuse input in two ways, by canInteract or by being
// inactive, and the driver must respect both.
class FakeButton : public ui::ButtonBase {
public:
    bool canInteract = true;
    int downs = 0, ups = 0, clicks = 0;
    std::function<void()> onClick;
    bool interactable() const override { return canInteract && IsActiveAndEnabled(); }
    void PointerDown() override { ++downs; }
    void PointerUp() override { ++ups; }
    void Click() override {
        ++clicks;
        if (onClick) onClick();
    }
};

// Counts in Update, so a key has to be down during a frame, not just between two frames, to be
// seen.
class KeyWatcher : public Component {
public:
    int escapes = 0, spacesHeldFrames = 0;
    void Update() override {
        if (Input::BackKeyDown()) ++escapes;
        if (Input::GetKey("space")) ++spacesHeldFrames;
    }
};

// "HarnessMenu": a start button that leaves for "HarnessNext" half a second after its click.
class Menu : public Component {
public:
    Menu() {
        // Binds the name that Invoke("Leave", 0.5f) looks up later; the click handler passes only
        // that name.
        BindMethod("Leave", [] { SceneManager::LoadScene("HarnessNext"); });
    }
};

// Text for the "state" field of a dump, or null for no such field. It points at a string owned by
// the running test, so TearDown clears it.
std::string* g_dumpExtra = nullptr;

void RegisterHarnessScenes() {
    // SetUp calls this before each test. Without the guard, each call would add one more dump
    // provider.
    static bool done = false;
    if (done) return;
    done = true;
    SceneManager::Register("HarnessMenu", [](Scene& s) {
        GameObject* menu = s.Create("Menu");
        auto* m = menu->AddComponent<Menu>();
        menu->AddComponent<KeyWatcher>();
        auto* start = s.Create("StartButton", menu)->AddComponent<FakeButton>();
        // A weak handle, so that the handler does nothing if the menu is gone when the click
        // arrives.
        Weak<Menu> wm = m->weakAs(m);
        start->onClick = [wm] {
            if (wm) wm->Invoke("Leave", 0.5f);
        };
        s.Create("LockedButton", menu)->AddComponent<FakeButton>()->canInteract = false;
        GameObject* hidden = s.Create("HiddenButton", menu);
        hidden->AddComponent<FakeButton>();
        hidden->SetActive(false);
        s.Create("DashButton", menu)->AddComponent<FakeButton>();
    });
    SceneManager::Register("HarnessNext", [](Scene& s) { s.Create("Next"); });
    App::AddDumpProvider([](nlohmann::ordered_json& out) {
        if (g_dumpExtra) out["state"] = *g_dumpExtra;
    });
}

class HarnessTest : public test::IsolatedTest {
protected:
    void SetUp() override {
        // The scenes must be known before the harness is built, because it opens firstScene at
        // once.
        RegisterHarnessScenes();
        AppOptions o;
        o.firstScene = "HarnessMenu";
        h = std::make_unique<Harness>(o);
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        tmp = fs::temp_directory_path() / ("rw_harness_test_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
    }
    void TearDown() override {
        g_dumpExtra = nullptr;
        // With an error code, remove_all reports a failed cleanup there instead of throwing.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    // Returns null if the scene has no such object or the object is no FakeButton. The pointer is
    // good only until the scene changes.
    FakeButton* Button(const std::string& name) {
        for (auto& o : Scene::Current().objects())
            if (o->name == name) return o->GetComponent<FakeButton>();
        return nullptr;
    }
    std::string Script(const std::string& text) {
        std::string p = (tmp / "script.rws").string();
        // Uses one file name for each script, so a second call overwrites the first script. The
        // temporary stream closes at the end of this statement, so the text is on disk before the
        // path is returned.
        std::ofstream(p) << text;
        return p;
    }
    std::unique_ptr<Harness> h;
    fs::path tmp;
};

TEST_F(HarnessTest, StartsInTheFirstSceneAndFallsBackToTheSandbox) {
    EXPECT_TRUE(h->ExpectScene("HarnessMenu"));
    AppOptions o;
    o.firstScene = "NoSuchFirstScene";
    // The new harness is built before the assignment destroys the old one, so both exist for a
    // moment.
    h = std::make_unique<Harness>(o);
    EXPECT_EQ(h->SceneName(), "SandboxScene");
    EXPECT_FALSE(h->ExpectScene("HarnessMenu"));
    EXPECT_NE(h->error().find("SandboxScene"), std::string::npos);
}

TEST_F(HarnessTest, EveryLineKindSucceedsOrFailsAsItShould) {
    struct Case {
        std::string line;
        bool ok;
    } cases[] = {
        {"", true},
        {"   # only a comment", true},
        {"frames 3", true},
        {"frames -1", false},
        {"frames many", false},
        {"wait 0.25", true},
        {"wait", false},
        {"wait soon", false},
        {"click LockedButton", false},
        {"click HiddenButton", false},
        {"click NoButton", false},
        {"click", false},
        {"down DashButton", true},
        {"up DashButton", true},
        {"down LockedButton", false},
        {"up NoButton", false},
        {"key Escape", true},
        {"key space", true},
        {"key NoSuchKeyName", false},
        {"expect-scene HarnessMenu", true},
        {"expect-scene HarnessNext", false},
        {"until-scene HarnessMenu 0", true},
        {"until-scene HarnessNext 0.2", false},
        {"until-scene HarnessNext", false},
        {"until-button StartButton 0", true},
        {"until-button LockedButton 0.2", false},
        {"until-button StartButton", false},
        {"key-down NoSuchKeyName", false},
        {"key-up", false},
        {"teleport Somewhere", false},
    };
    // The lines run in order in the same scene, and the counters below add up over the whole
    // table. A limit of 0 still succeeds when the condition already holds, while a missing limit
    // is an error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(h->RunLine(c.line), c.ok) << h->error();
        if (!c.ok) {
            EXPECT_FALSE(h->error().empty());
        }
    }
    EXPECT_EQ(Button("DashButton")->downs, 1);
    EXPECT_EQ(Button("DashButton")->ups, 1);
    EXPECT_EQ(Button("LockedButton")->clicks, 0);
    auto* keys = Scene::Current().Find("Menu")->GetComponent<KeyWatcher>();
    // "key" is a tap: each of the two keys was down for exactly one Update.
    EXPECT_EQ(keys->escapes, 1);
    EXPECT_EQ(keys->spacesHeldFrames, 1);
    EXPECT_EQ(h->SceneName(), "HarnessMenu");
}

TEST_F(HarnessTest, HeldKeyLastsUntilReleased) {
    auto* keys = Scene::Current().Find("Menu")->GetComponent<KeyWatcher>();
    ASSERT_TRUE(h->RunLine("key-down space")) << h->error();
    ASSERT_TRUE(h->RunLine("frames 5"));
    ASSERT_TRUE(h->RunLine("key-up space")) << h->error();
    ASSERT_TRUE(h->RunLine("frames 3"));
    // The range leaves room for frames that key-down and key-up may run themselves. A key that
    // stuck would be counted in the last 3 frames too, giving at least 8.
    EXPECT_GE(keys->spacesHeldFrames, 5);
    EXPECT_LE(keys->spacesHeldFrames, 7);
}

TEST_F(HarnessTest, ClickPressesAndReleasesThenTheSceneChanges) {
    ASSERT_TRUE(h->RunLine("click StartButton"));
    // Still the old scene: the click only starts the half second delay, so the button can be read
    // here.
    FakeButton* b = Button("StartButton");
    EXPECT_EQ(b->downs, 1);
    EXPECT_EQ(b->ups, 1);
    EXPECT_EQ(b->clicks, 1);
    EXPECT_TRUE(h->RunLine("until-scene HarnessNext 1"));
    EXPECT_TRUE(h->RunLine("expect-scene HarnessNext"));
    EXPECT_FALSE(h->RunLine("click StartButton")); // the old scene's buttons are gone
    // The error names the scene the driver was in, which shows why the button was not found.
    EXPECT_NE(h->error().find("HarnessNext"), std::string::npos);
}

TEST_F(HarnessTest, WaitEndsWhileTheGameIsPaused) {
    Time::timeScale = 0.f;
    long frames = Time::frameCount;
    EXPECT_TRUE(h->Wait(0.5f));
    // At time scale 0 no game time passes, so the wait has to count real frame time: 0.5 s at 60
    // frames per second is 30 frames.
    EXPECT_EQ(Time::frameCount - frames, 30);
    Time::timeScale = 2.f;
    frames = Time::frameCount;
    EXPECT_TRUE(h->Wait(0.5f));
    // At scale 2 each frame adds 2/60 s of game time, so 0.5 s takes 15 frames.
    EXPECT_EQ(Time::frameCount - frames, 15);
}

TEST_F(HarnessTest, DumpNamesTheSceneGameFieldsAndActiveButtons) {
    std::string state = "Home";
    g_dumpExtra = &state;
    // The directory "sub" does not exist yet; the dump has to create it.
    std::string path = (tmp / "sub/dump.json").string();
    ASSERT_TRUE(h->RunLine("dump " + path));
    std::ifstream in(path);
    auto j = nlohmann::ordered_json::parse(in);
    ASSERT_EQ(j.size(), 3u);
    // ordered_json keeps the order of the file, so this checks that the scene is written first.
    // LockedButton and HiddenButton must be left out of the list below.
    EXPECT_EQ(j.begin().key(), "scene");
    EXPECT_EQ(j["scene"], "HarnessMenu");
    EXPECT_EQ(j["state"], "Home");
    EXPECT_EQ(j["buttons"], (nlohmann::ordered_json{"StartButton", "DashButton"}));
}

TEST_F(HarnessTest, ShotWritesAFullSizePng) {
    std::string path = (tmp / "shots/menu.png").string();
    ASSERT_TRUE(h->RunLine("shot " + path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1334);
    EXPECT_EQ(s->h, 750);
    SDL_FreeSurface(s);
    // Nothing can be created under /proc, so this path fails even for a privileged user.
    EXPECT_FALSE(h->RunLine("shot /proc/no/such/dir/x.png"));
}

TEST_F(HarnessTest, ScriptFailureNamesTheLineNumberAndText) {
    std::string p = Script("# menu\nframes 2\n\nclick NoSuchButton   # oops\nframes 1\n");
    EXPECT_FALSE(h->RunScript(p));
    EXPECT_NE(h->error().find(":4:"), std::string::npos) << h->error();
    EXPECT_NE(h->error().find("click NoSuchButton"), std::string::npos) << h->error();

    // Windows line ends must not become part of a button or scene name.
    EXPECT_TRUE(h->RunScript(Script("frames 1\r\nclick StartButton\r\nuntil-scene HarnessNext 2\r\n")));
    EXPECT_FALSE(h->RunScript((tmp / "missing.rws").string()));
    EXPECT_NE(h->error().find("missing.rws"), std::string::npos);
}

} // namespace
} // namespace rw::test
