/*
 * Walks one game from the title through town, map and stage to the clear screen with a restricted
 * safe area, and checks the button layout at each stop. The fixture starts the game again with
 * that area and only then seeds the save; the later steps rely on the seeded progress and held
 * quest. A check sees only the buttons active at that moment, so the test opens windows and waits
 * out scene changes first.
 */
#include "flow_support.h"
#include "platform/Device.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace rw::test {
namespace {

// A phone with cut-outs on both short sides: every control of every scene must lie inside
// the safe area, and no two may cover each other.
class SafeAreaFlowTest : public FlowTest {
protected:
    // Relaunch resets the save store, so the progress has to be set after it.
    void SetUp() override {
        FlowTest::SetUp();
        Relaunch([](AppOptions& o) { o.safeArea = Rect{100, 0, 1134, 750}; });
        SeedStrongHero();
        SaveData::SetInt(SaveKeys::StageMaxNo, 3);
        SaveData::SetInt(SaveKeys::LastStageNo, 2);
        // Quest 1 with 3 waves and boss 1: without a held quest the rumor shop has no info button
        // and the map's rumor window no start button, and both are required below.
        SaveData::SetClass(SaveKeys::QuestDataKey, QuestData{1, 3, 1});
    }

    struct Control {
        std::string name;
        Rect rect;
    };
    // The active buttons of the scene, or of the window named `under`, with their rectangles
    // on the canvas (y up).
    static std::vector<Control> Buttons(const std::string& under) {
        // Climbs from the object itself to the root; with an empty `under` the climb finds no
        // match and everything counts as inside.
        auto inside = [&](GameObject* o) {
            for (GameObject* p = o; p; p = p->transform.parent())
                if (p->name == under) return true;
            return under.empty();
        };
        std::vector<Control> out;
        for (auto& o : Scene::Current().objects())
            if (!o->isDestroyed() && o->activeInHierarchy() && o->GetComponent<ui::Button>() &&
                inside(o.get()))
                if (auto* rt = o->GetComponent<ui::RectTransform>())
                    out.push_back({o->name, rt->CanvasRect()});
        return out;
    }
    // The comparison is strict, so buttons that merely touch pass: x 0..100 beside 100..200 gives
    // 100 > 100, which is false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
               std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
    }

    // Checks the controls shown now; `must` names controls that have to be among them.
    void ExpectControlsFit(const std::string& where, const std::vector<std::string>& must,
                           const std::string& under = "") {
        SCOPED_TRACE(where);
        const Vec2 screen = Device::ScreenSize();
        const Rect device = Device::SafeArea(); // y down
        // Turns the area's top edge, measured downwards, into a bottom edge measured upwards: on a
        // screen 750 high, y 30 and height 700 give 750 - 30 - 700 = 20.
        const Rect safe{device.x, screen.y - device.y - device.h, device.w, device.h};
        const auto controls = Buttons(under);
        // An empty list would pass the checks below without testing anything; the required names
        // prevent that.
        for (const std::string& name : must)
            EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                    [&](const Control& c) { return c.name == name; }))
                << name << " is not shown";
        // Half a unit of slack for rounding, given at the safe area's edges but not to overlaps.
        const float eps = 0.5f;
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            EXPECT_TRUE(c.rect.x >= safe.x - eps && c.rect.y >= safe.y - eps &&
                        c.rect.x + c.rect.w <= safe.x + safe.w + eps &&
                        c.rect.y + c.rect.h <= safe.y + safe.h + eps)
                << c.name << " at x " << c.rect.x << ".." << c.rect.x + c.rect.w << ", y " << c.rect.y << ".."
                << c.rect.y + c.rect.h << " leaves the safe area";
            // Starting after i compares each pair once and no button with itself.
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(c.rect, controls[j].rect))
                    << c.name << " and " << controls[j].name << " overlap";
        }
    }
};

TEST_F(SafeAreaFlowTest, TownMapAndStageControlsFitANarrowSafeArea) {
    Enter("TitleScene");
    h->Wait(0.6f);
    ExpectControlsFit("title", {"StartButton"});
    Click("StartButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f);
    ExpectControlsFit("town", {"MapMoveButton", "ShowTownMoveWindow", "ShowMenuWindow", "LeftDashButton",
                               "RightDashButton"});
    TalkTo(3, "Left", "RumorShopWindow");
    // Limited to the window, so that town buttons outside it are not compared with its own.
    ExpectControlsFit("rumor shop", {"RumorShopCloseButton", "RumorShopBuyButton1", "RumorInfoButton"},
                      "RumorShopWindow");
    Click("RumorShopCloseButton");
    // The hero has not moved since the talk, so the talk button is back once the shop is closed.
    ExpectControlsFit("beside a townsperson", {"TalkButton"});

    Click("MapMoveButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    h->Wait(0.6f);
    ExpectControlsFit("map", {"TownReturnButton", "MapMoveDoneButton", "MapMovePageCursorButton0",
                              "MapMovePageCursorButton1", "MapMoveLargePageCursorButton0",
                              "MapMoveLargePageCursorButton1", "ShowRumorWindow"});
    Click("ShowRumorWindow");
    ExpectControlsFit("map rumor window", {"RumorMoveDoneButton", "HideRumorWindow"}, "RumorWindow");
    Click("HideRumorWindow");

    // A cleared stage: its first area offers the way back to the map too.
    Click("MapMoveDoneButton");
    ASSERT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
    h->Wait(1.0f);
    ExpectControlsFit("stage", {"NormalSlashButton", "AtkSkillButton1", "AtkSkillButton2", "AtkSkillButton3",
                                "DefSkillButton1", "DefSkillButton2", "UseRecoveryItem1", "UseRecoveryItem2",
                                "MapBackButton"});
    // The strong hero has to win the whole stage within FightUntil's default 400 seconds of game
    // time.
    ASSERT_TRUE(FightUntil("GameClearOkButton"));
    ExpectControlsFit("clear screen", {"GameClearOkButton"}, "GameClearPanel");
}

} // namespace
} // namespace rw::test
