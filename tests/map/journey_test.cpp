#include "core/save/ItemData.h"
#include "core/save/SaveKeys.h"
#include "platform/Input.h"
#include "support/game_test.h"

#include <fstream>

namespace rw::test {
namespace {

// A new player's first loop played without the mouse, from a new save: once with keys only,
// once with a game controller's buttons only. The progress must be in the file afterwards.
class NoPointerJourneyTest : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoPointerJourneyTest, OpensStageTwoAndKeepsTheProgress) {
#ifdef __EMSCRIPTEN__
    if (std::string(GetParam()) == "pad_journey.rws")
        GTEST_SKIP() << "the browser build of SDL has no virtual joystick driver to plug a pad into";
#endif
    AppOptions o;
    o.saveDir = saveDir;
    o.lang = "en";
    o.seed = 1;
    o.firstScene = "TitleScene";
    h = std::make_unique<Harness>(o);
    const std::string script = std::string("tests/map/") + GetParam();
    // The scripts hold no click line: every press comes from a key or a pad button.
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);)
        ASSERT_NE(line.rfind("click", 0), 0u) << line;
    ASSERT_TRUE(h->RunScript(script)) << h->error();
    EXPECT_EQ(h->SceneName(), "HomeScene");
    EXPECT_EQ(Input::LastDevice(),
              std::string(GetParam()).rfind("pad", 0) == 0 ? InputDevice::Controller : InputDevice::Keyboard);

    SaveData::ResetInstance(); // a new run reads only what the file holds
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 2);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::OpeningEvent), 1);
    EXPECT_GE(SaveData::GetInt(SaveKeys::PlayerLv), 2);
    EXPECT_GT(SaveData::GetInt(SaveKeys::MyCoin), 0);
    EXPECT_FALSE(SaveData::GetList<ItemData>(SaveKeys::MyInventory, {}).empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, NoPointerJourneyTest,
                         ::testing::Values("key_journey.rws", "pad_journey.rws"));

} // namespace
} // namespace rw::test
