/*
 * Checks how a safe rectangle in screen pixels becomes the anchors of a UI rectangle. The table
 * test feeds plain numbers to ComputeAnchors, while the fixture tests add SafeAreaBounds to a
 * rectangle in a running scene and read its anchors with no frame in between. A simulated safe
 * area is therefore set on Device before MakeRoot is called.
 */
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "shell/SafeAreaBounds.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

TEST(SafeAreaAnchors, FollowTheSafeRectangleOfTheScreen) {
    struct Case {
        Rect safe;
        Vec2 screen;
        Vec2 min, max;
    };
    const Case cases[] = {
        {{0, 0, 1334, 750}, {1334, 750}, {0, 0}, {1, 1}},                          // no unsafe edges
        {{80, 0, 2240, 1080}, {2400, 1080}, {80.f / 2400, 0}, {2320.f / 2400, 1}}, // side cut-outs
        {{0, 60, 1334, 690}, {1334, 750}, {0, 60.f / 750}, {1, 1}},                // gesture bar below
    };
    for (const Case& c : cases) {
        // Anchors are fractions of the screen: with side cut-outs the right edge is 80 + 2240 =
        // 2320, so max.x is 2320 / 2400.
        auto a = SafeAreaBounds::ComputeAnchors(c.safe, c.screen);
        EXPECT_FLOAT_EQ(a.min.x, c.min.x);
        EXPECT_FLOAT_EQ(a.min.y, c.min.y);
        EXPECT_FLOAT_EQ(a.max.x, c.max.x);
        EXPECT_FLOAT_EQ(a.max.y, c.max.y);
    }
}

class SafeAreaBoundsTest : public test::IsolatedTest {
protected:
    void TearDown() override {
        // Device holds the override, not the scene, so destroying the root would not remove it.
        Device::SetSafeAreaOverride(nullptr);
        if (root) Scene::Destroy(root);
        h.Frames(1);
    }
    ui::RectTransform* MakeRoot() {
        root = Scene::Current().Create("SafeRoot");
        auto* rt = root->AddComponent<ui::RectTransform>();
        rt->Stretch();
        // Set before SafeAreaBounds is added, so a test can tell that only the anchors change.
        rt->sizeDelta = {-10, -10};
        root->AddComponent<SafeAreaBounds>();
        return rt;
    }
    Harness h{EmptyScene()};
    GameObject* root = nullptr;
};

TEST_F(SafeAreaBoundsTest, TheDesktopFillsTheWindow) {
    auto* rt = MakeRoot();
    EXPECT_EQ(rt->anchorMin, Vec2(0, 0));
    EXPECT_EQ(rt->anchorMax, Vec2(1, 1));
}

TEST_F(SafeAreaBoundsTest, ASimulatedNotchShrinksTheRootAndKeepsItsOffsets) {
    Vec2 screen = Device::ScreenSize();
    // The device reports y downwards: a 50 px band at the top and 80 px on the left are unsafe.
    Rect area{80, 50, screen.x - 80, screen.y - 50};
    Device::SetSafeAreaOverride(&area);
    auto* rt = MakeRoot();
    EXPECT_FLOAT_EQ(rt->anchorMin.x, 80 / screen.x);
    EXPECT_FLOAT_EQ(rt->anchorMin.y, 0);
    EXPECT_FLOAT_EQ(rt->anchorMax.x, 1);
    // With y flipped, the top band lowers the upper anchor and leaves the lower one at 0.
    EXPECT_FLOAT_EQ(rt->anchorMax.y, (screen.y - 50) / screen.y);
    EXPECT_EQ(rt->sizeDelta, Vec2(-10, -10));
}

} // namespace
} // namespace rw
