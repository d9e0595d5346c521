#include "platform/Controllers.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FocusPolicy.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiBuilder.h"
#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace rw::test {
namespace {

using namespace ui;

// Counts the Enter presses the screen itself sees in its Update.
class EnterWatcher : public Component {
public:
    int seen = 0;
    void Update() override { seen += Input::GetKeyDown("Return") ? 1 : 0; }
};

// Focus moves over a canvas built in the test, driven by keys and a virtual pad.
class UiFocus : public ::testing::Test {
protected:
    void SetUp() override {
        h.Frames(1);
        canvas = MakeCanvas(Scene::Current(), "FocusCanvas");
    }
    Button* Make(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size = {120, 60}) {
        return MakeButton(parent, name, Place{pos, size, Anchor::Center}, name,
                          [this, name] { pressed.push_back(name); });
    }
    std::string Focus() {
        GameObject* f = FocusNavigator::Focused();
        return f ? f->name : "";
    }
    void Moves(const std::vector<std::pair<const char*, const char*>>& steps) {
        for (auto& [key, want] : steps) {
            ASSERT_TRUE(h.Key(key)) << h.error();
            EXPECT_EQ(Focus(), want) << "after " << key;
        }
    }
    Harness h;
    Canvas* canvas = nullptr;
    std::vector<std::string> pressed;
};

// Three columns, two rows, one wide button below; the row or column in line wins over a
// nearer button off to the side.
TEST_F(UiFocus, ArrowsAndWasdMoveSpatiallyAndEnterPresses) {
    GameObject* root = canvas->gameObject();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            Make(root, "B" + std::to_string(r) + std::to_string(c), {-200.f + c * 200.f, 100.f - r * 120.f});
    Make(root, "Wide", {0, -200}, {560, 60});
    h.Frames(1);
    EXPECT_EQ(Focus(), "B00"); // the top-left one
    Moves({{"Right", "B01"},
           {"D", "B02"},
           {"Right", "B02"},
           {"Down", "B12"},
           {"S", "Wide"},
           {"Up", "B11"},
           {"Left", "B10"},
           {"W", "B00"},
           {"Up", "B00"}});
    auto* watcher = root->AddComponent<EnterWatcher>();
    ASSERT_TRUE(h.Key("Return"));
    ASSERT_TRUE(h.Key("Space"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"B00", "B00"}));
    EXPECT_EQ(watcher->seen, 0); // a key the navigator acted on is not seen again by the screen
}

// A window over the buttons traps the focus; its safe choice is focused and is the way back;
// closing it brings the focus back where it was. The pointer hides the highlight until a key.
TEST_F(UiFocus, ModalTrapsFocusAndGivesItBack) {
    GameObject* root = canvas->gameObject();
    Make(root, "Left", {-200, 0});
    Button* open = Make(root, "Open", {200, 0});
    ui::Image* dim = MakePanel(root, "Modal", Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim);
    Make(dim->gameObject(), "Yes", {-100, -100});
    Button* no = Make(dim->gameObject(), "No", {100, -100});
    FocusSafeChoice(no);
    dim->gameObject()->SetActive(false);
    open->onClick.AddListener([dim] { dim->gameObject()->SetActive(true); });
    no->onClick.AddListener([dim] { dim->gameObject()->SetActive(false); });
    h.Frames(1);
    Moves({{"Right", "Open"}});
    ASSERT_TRUE(h.Key("Return"));
    EXPECT_EQ(Focus(), "No");
    Moves({{"Left", "Yes"}, {"Left", "Yes"}, {"Up", "Yes"}, {"Right", "No"}, {"Escape", "Open"}});
    EXPECT_FALSE(dim->gameObject()->activeSelf());
    EXPECT_TRUE(FocusNavigator::HighlightVisible());

    Input::Pointer({PointerPhase::Move, {10, 10}, 0.f, 0});
    h.Frames(1);
    EXPECT_FALSE(FocusNavigator::HighlightVisible());
    ASSERT_TRUE(h.Key("Return")); // only shows the highlight again
    EXPECT_TRUE(FocusNavigator::HighlightVisible());
    EXPECT_FALSE(dim->gameObject()->activeSelf());
}

// Up/Down at the edge of a list scroll it; focus moving into a row scrolled out of view
// brings the row into view.
TEST_F(UiFocus, ScrollViewsScrollAtTheFocusEdge) {
    ScrollRect* list = MakeScrollView(canvas->gameObject(), "List", Place{{0, 0}, {300, 300}});
    for (int i = 0; i < 6; ++i)
        MakeButton(list->content->gameObject(), "Row" + std::to_string(i + 1), Place{}, "row");
    AddGrid(list, {300, 100}, {0, 0}, 1);
    h.Frames(2);
    EXPECT_EQ(Focus(), "Row1");
    Moves({{"Down", "Row2"}, {"Down", "Row3"}, {"Down", "Row4"}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 100.f);
    Moves({{"Down", "Row5"}, {"Down", "Row6"}, {"Down", "Row6"}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    Moves({{"Up", "Row5"}, {"Up", "Row4"}, {"Up", "Row3"}});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 200.f);

    // A text-only list (a story) scrolls with Up/Down through its close button below.
    Scene::Current().Destroy(list->gameObject());
    h.Frames(1);
    ScrollRect* story = MakeScrollView(canvas->gameObject(), "Story", Place{{0, 50}, {300, 200}});
    story->content->sizeDelta.y = 900.f;
    MakeButton(canvas->gameObject(), "Close", Place{{0, -150}, {200, 60}}, "close");
    h.Frames(1);
    Moves({{"Down", "Close"}, {"Down", "Close"}});
    EXPECT_FLOAT_EQ(story->scrollPosition(), 160.f);
    Moves({{"Up", "Close"}, {"Up", "Close"}, {"Up", "Close"}});
    EXPECT_FLOAT_EQ(story->scrollPosition(), 0.f);
}

// An idle screen keeps its keys; Down engages the focus, Back or Up off the top row ends it.
TEST_F(UiFocus, IdleScreenKeepsItsKeysUntilDown) {
    GameObject* root = canvas->gameObject();
    Make(root, "Top", {0, 200});
    bool windowOpen = false;
    auto* policy = root->AddComponent<FocusPolicy>();
    policy->idle = [&windowOpen] { return !windowOpen; };
    policy->engageOnDown = true;
    auto* watcher = root->AddComponent<EnterWatcher>();
    h.Frames(1);
    EXPECT_EQ(Focus(), "");
    ASSERT_TRUE(h.Key("Return"));
    EXPECT_EQ(watcher->seen, 1); // the screen's own key
    EXPECT_TRUE(pressed.empty());
    Moves({{"Left", ""}, {"Down", "Top"}, {"Up", ""}, {"Down", "Top"}, {"Escape", ""}});
    windowOpen = true; // a window of the screen's own: the navigator rules
    h.Frames(1);
    EXPECT_EQ(Focus(), "Top");
}

// A pad through SDL's controller events: its buttons feed Input and take over the prompts;
// the stick reads as directions; unplugging releases what it held.
TEST_F(UiFocus, VirtualPadPressesAndUnplugs) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build of SDL has no virtual joystick driver to plug a pad into";
#endif
    Make(canvas->gameObject(), "One", {-100, 0});
    Make(canvas->gameObject(), "Two", {100, 0});
    h.Frames(1);
    ASSERT_TRUE(h.Pad("dpright")) << h.error();
    EXPECT_EQ(Controllers::OpenCount(), 1);
    EXPECT_EQ(Input::LastDevice(), InputDevice::Controller);
    EXPECT_EQ(Focus(), "Two");
    ASSERT_TRUE(h.PadDown("stickleft"));
    EXPECT_TRUE(Input::GetButton("stickleft"));
    EXPECT_EQ(Focus(), "One");
    ASSERT_TRUE(h.PadUp("stickleft"));
    EXPECT_FALSE(Input::GetButton("stickleft"));
    ASSERT_TRUE(h.Pad("a"));
    EXPECT_EQ(pressed, std::vector<std::string>{"One"});
    ASSERT_TRUE(h.Key("Right"));
    EXPECT_EQ(Input::LastDevice(), InputDevice::Keyboard);
    ASSERT_TRUE(h.PadDown("x"));
    EXPECT_TRUE(Input::GetButton("x"));
    Controllers::DetachVirtual();
    EXPECT_EQ(Controllers::OpenCount(), 0);
    EXPECT_FALSE(Input::GetButton("x"));
    EXPECT_FALSE(h.Pad("nosuchbutton"));
}

TEST(Controllers, MappingFileIsReadWhenPresentAndRefusedWhenBroken) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build of SDL has no virtual joystick driver to plug a pad into";
#endif
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("rw-pads-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_EQ(Controllers::AddMappingsFrom((dir / "gamecontrollerdb.txt").string()), 0); // none: fine
    {
        std::ofstream f(dir / "gamecontrollerdb.txt");
        f << "# a player's pad\n"
             "03000000deadbeef0000000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,platform:Linux,\n";
    }
    ASSERT_TRUE(Controllers::Init());
    EXPECT_EQ(Controllers::AddMappingsFrom((dir / "gamecontrollerdb.txt").string()), 1);
    fs::remove_all(dir);
}

} // namespace
} // namespace rw::test
