#include "shops_test_support.h"

#include <functional>

namespace rw::test {
namespace {

// Every second-level window closes on the back key before the window under it, so the
// sub-window flag never outlives its panel.
struct SubCase {
    const char* name;
    const char* parent;
    const char* sub;
    std::function<void(HomeSceneManager&)> entry; // the after-talk entry point, or empty
    std::vector<std::string> clicks;
};

class SubWindowBackKeyTest : public ShopsTest, public ::testing::WithParamInterface<SubCase> {};

TEST_P(SubWindowBackKeyTest, ClosesTheSubWindowFirst) {
    const SubCase& c = GetParam();
    EnterTown([] { SaveData::SetInt(SaveKeys::MyCoin, 20000); });
    if (c.entry) c.entry(*m);
    for (const std::string& b : c.clicks)
        Click(b);
    ASSERT_TRUE(Active(c.sub));
    ASSERT_TRUE(m->isShowSubWindow);
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active(c.sub));
    EXPECT_FALSE(m->isShowSubWindow);
    EXPECT_TRUE(Active(c.parent));
    // A second press closes the parent and releases the window lock.
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active(c.parent));
    EXPECT_FALSE(m->isShowWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SubWindowBackKeyTest,
    ::testing::Values(
        SubCase{"HelpDetail",
                "MenuWindow",
                "HelpDetailPanel",
                nullptr,
                {"ShowMenuWindow", "ShowHelpWindow", "HelpDetailButton1"}},
        SubCase{"Credits", "OptionMenuWindow", "CreditPanel", nullptr, {"OptionMenuButton", "CreditButton"}},
        SubCase{"RumorResult",
                "RumorShopWindow",
                "RumorResultWindow",
                [](HomeSceneManager& t) { t.ShowRumorShopWindow(); },
                {"RumorShopBuyButton1"}},
        SubCase{"ResetConfirmation",
                "ResetShopWindow",
                "ResetShopResultWindow",
                [](HomeSceneManager& t) { t.ShowResetShopWindow(); },
                {"ResetShopBuyButton"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rw::test
