#include "platform/ui/Image.h"
#include "shops_test_support.h"

#include <functional>

namespace rw::test {
namespace {

// A window reopened during its opening pop still comes to rest where it belongs (the pop
// used to start from wherever the jump had got to and stay there).
struct PopCase {
    const char* name;
    const char* frame;
    std::function<void(HomeSceneManager&)> setup, openEntry; // either may be empty
    const char* openClick;                                   // or nullptr
    const char* closeClick;
};

class WindowPopTest : public ShopsTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(WindowPopTest, AWindowReopenedMidPopComesToRest) {
    const PopCase& c = GetParam();
    EnterTown([] { SaveData::SetInt(SaveKeys::MyCoin, 20000); });
    if (c.setup) c.setup(*m);
    auto* frame = FindAny(c.frame)->GetComponent<ui::RectTransform>();
    const Vec2 rest = frame->anchoredPosition;
    auto open = [&] {
        if (c.openEntry) c.openEntry(*m);
        if (c.openClick) Click(c.openClick);
    };
    for (float midway : {0.1f, 0.15f, 0.05f}) {
        open();
        ASSERT_TRUE(h->Wait(midway));
        EXPECT_GT(frame->anchoredPosition.y, rest.y + 1.f) << "the pop jumps up first";
        Click(c.closeClick);
        open();
        ASSERT_TRUE(h->Wait(0.5f));
        EXPECT_FLOAT_EQ(frame->anchoredPosition.x, rest.x);
        EXPECT_FLOAT_EQ(frame->anchoredPosition.y, rest.y);
        Click(c.closeClick);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPopTest,
    ::testing::Values(
        PopCase{"Travel", "TownMoveWindowFrame", {}, {}, "ShowTownMoveWindow", "HideTownMoveWindow"},
        PopCase{"Provisions",
                "ShopWindowFrame",
                {},
                [](HomeSceneManager& t) { t.ShowShopWindow(); },
                nullptr,
                "ShopWindowCloseButton"},
        PopCase{"RumorResult",
                "RumorResultWindowFrame",
                [](HomeSceneManager& t) { t.ShowRumorShopWindow(); },
                {},
                "RumorShopBuyButton1",
                "RumorResultNoButton"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second-level windows hide what lies under them: an opaque backing fills their frame
// (the skin's window is slightly see-through, so the text of the window below showed).
TEST_F(ShopsTest, SubWindowsAreOpaque) {
    EnterTown();
    for (const char* frame : {"HelpDetailPanelFrame", "CreditPanelFrame", "RumorResultWindowFrame",
                              "ResetShopResultWindowFrame"}) {
        SCOPED_TRACE(frame);
        GameObject* f = FindAny(frame);
        ASSERT_NE(f, nullptr);
        const Rect outer = f->GetComponent<ui::RectTransform>()->CanvasRect();
        bool covered = false;
        for (GameObject* child : f->transform.children()) {
            auto* img = child->GetComponent<ui::Image>();
            if (!img || img->color.a < 1.f || !child->activeSelf()) continue;
            const Rect r = child->GetComponent<ui::RectTransform>()->CanvasRect();
            // Inside the frame's border, all of it.
            covered |= r.x <= outer.x + 10 && r.y <= outer.y + 10 && r.x + r.w >= outer.x + outer.w - 10 &&
                       r.y + r.h >= outer.y + outer.h - 10;
        }
        EXPECT_TRUE(covered);
    }
}

} // namespace
} // namespace rw::test
