#include "core/master/ContentCheck.h"
#include "core/save/SaveKeys.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/game_test.h"
#include "town/HomeSceneManager.h"
#include "town/PeopleObject.h"
#include "town/TownPlayer.h"
#include "town/TownStreet.h"

#include <algorithm>
#include <cmath>

namespace rw::test {
namespace {

constexpr float kViewWidth = ui::Canvas::kWidth / TownStreet::kCanvasUnitsPerWorld;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

TEST(TownStreetCheck, ShippedTownsAreSound) {
    EXPECT_EQ(
        Joined(TownStreet::CheckDirectory(Resources::ContentDir(), ContentCheck::kTownCount, kViewWidth)),
        "");
}

TEST(TownStreetCheck, FindsEachBrokenLayout) {
    const TownStreet::Map good{-12.f, 12.f, -8.1f, 11.2f, {-7.f, -4.6f, 0.2f, 10.2f}};
    ASSERT_EQ(Joined(TownStreet::Check("Good", good, kViewWidth)), "");
    struct Case {
        const char* what;
        TownStreet::Map map;
        const char* expected;
    } cases[] = {
        // The layout the towns had: camera limits as centres, people 1.8 apart, one at the
        // arrows.
        {"old", {-5.33f, 5.33f, -11.2f, 11.2f, {-9.f, -2.f, -0.2f}}, "narrower than the view"},
        {"overlap",
         {-12.f, 12.f, -8.1f, 11.2f, {-2.f, -0.2f}},
         "reaches of the townsfolk at -2.00 and -0.20"},
        {"just overlapping", {-12.f, 12.f, -8.1f, 11.2f, {1.f, 3.19f}}, "overlap"},
        {"under the arrows",
         {-12.f, 12.f, -11.2f, 11.2f, {-9.f}},
         "at -9.00 is talked to under the walk controls"},
        {"out of reach", {-12.f, 12.f, -8.1f, 8.f, {10.f}}, "out of the hero's walk"},
        {"walks off the art", {-12.f, 12.f, -8.1f, 12.f, {}}, "past the area's edges"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Joined(TownStreet::Check(c.what, c.map, kViewWidth)).find(c.expected), std::string::npos)
            << c.what << ":\n"
            << Joined(TownStreet::Check(c.what, c.map, kViewWidth));
    EXPECT_NE(
        Joined(TownStreet::CheckDirectory("/nonexistent", 1, kViewWidth)).find("TownMap/Town1: missing"),
        std::string::npos);
}

// Walks each town's street from end to end as a player would: the hero is never drawn under
// the walk controls, and whenever the talk marker shows it stands over the one townsperson
// whose reach the hero is in (walking into one reach and back out of another used to leave
// it on the person walked away from).
class TownStreetWalkTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(TownStreetWalkTest, EveryStepShowsTheHeroAndTalksToTheOneBeside) {
    const int townNo = GetParam();
    SaveData::SetInt(SaveKeys::OpeningEvent, 1);
    Enter("HomeScene");
    Gm().townNo = townNo;
    Enter("HomeScene");
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    std::vector<float> people;
    for (auto& o : Scene::Current().objects())
        if (!o->isDestroyed() && o->GetComponent<PeopleObject>()) people.push_back(o->transform.position().x);
    ASSERT_EQ(people.size(), 7u);
    std::vector<Rect> controls;
    for (const char* name : {"LeftDashButton", "RightDashButton"}) {
        GameObject* b = FindAny(name);
        ASSERT_NE(b, nullptr);
        controls.push_back(b->GetComponent<ui::RectTransform>()->CanvasRect());
    }
    Transform& hero = town->street.townPlayer->transform();
    // With the camera settled (it trails a walking hero), the hero's body is clear of the
    // controls; at the street's left end this is where the camera stops at its limit.
    auto clearOfControls = [&] {
        const Vec2 at = Camera::main()->WorldToViewportPoint(hero.position());
        const float half = TownStreet::kHeroWidth / 2.f / kViewWidth;
        const Rect body{(at.x - half) * ui::Canvas::kWidth, at.y * ui::Canvas::kHeight,
                        2.f * half * ui::Canvas::kWidth, 140.f};
        for (const Rect& c : controls)
            EXPECT_FALSE(body.Overlaps(c)) << "hero at x " << hero.position().x << " is under a control";
    };
    int steps = 0, talkSteps = 0;
    auto checkMarker = [&] {
        ++steps;
        if (!town->street.targetCursor->activeSelf()) return;
        ++talkSteps;
        const float heroX = hero.position().x;
        const float nearest = *std::min_element(people.begin(), people.end(), [&](float a, float b) {
            return std::abs(a - heroX) < std::abs(b - heroX);
        });
        // Contacts end after the fixed step that left the reach: allow one frame of walking.
        ASSERT_LT(std::abs(nearest - heroX), TownStreet::kReach + 0.15f) << "marker shown away from everyone";
        ASSERT_FLOAT_EQ(town->street.targetCursor->transform.position().x, nearest) << "hero at x " << heroX;
    };
    for (const char* key : {"Left", "Right", "Left"}) {
        ASSERT_TRUE(h->KeyDown(key));
        float last = hero.position().x;
        for (int i = 0, still = 0; i < 60 * 12 && still < 10; ++i) {
            ASSERT_TRUE(h->Frames(1));
            checkMarker();
            if (HasFatalFailure()) return;
            still = std::abs(hero.position().x - last) < 1e-4f ? still + 1 : 0; // at the street's end
            last = hero.position().x;
        }
        ASSERT_TRUE(h->KeyUp(key));
        ASSERT_TRUE(h->Wait(4.f));
        clearOfControls();
    }
    // The far left townsperson is talked to from the street's end.
    EXPECT_TRUE(town->street.targetCursor->activeSelf());
    EXPECT_GT(talkSteps, 0);
    EXPECT_GT(steps, talkSteps);
}

INSTANTIATE_TEST_SUITE_P(Towns, TownStreetWalkTest, ::testing::Values(1, 2, 3, 4));

} // namespace
} // namespace rw::test
