#include "platform/Device.h"
#include "platform/KeyBindings.h"
#include "platform/Settings.h"
#include "platform/ui/UiBuilder.h"
#include "shell/GameKeys.h"
#include "town/TownPlayer.h"

#include "shops_test_support.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace rw::test {
namespace {

// The device settings reached from the town's options: the language row and the Controls page.
class SettingsOptionsTest : public ShopsTest {
protected:
    void OpenOptions() {
        EnterTown();
        Click("OptionMenuButton");
        ASSERT_TRUE(Active("OptionMenuWindow"));
    }
    // A new run over the same data directory; lang "" lets the stored choice decide.
    void Relaunch(const std::string& lang) {
        h.reset();
        SaveData::ResetInstance();
        AppOptions o;
        o.firstScene = "";
        o.saveDir = saveDir;
        o.lang = lang;
        o.seed = 1;
        h = std::make_unique<Harness>(o);
    }
    nlohmann::json SettingsFile() const {
        std::ifstream in(saveDir + Settings::kFileName);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string KeyLabel(const std::string& button) { return ui::LabelOf(ButtonNamed(button))->text(); }
    void TearDown() override {
        KeyBindings::ClearPlayerKeys();
        Settings::Reset();
        Device::SetLanguageChoice("");
        ShopsTest::TearDown();
    }
};

TEST_F(SettingsOptionsTest, ChoosingALanguageSwitchesTheScreenAtOnceAndIsKept) {
    OpenOptions();
    m->street.townPlayer->PlaceAt(m->street.townPlayer->transform().position().x + 3.f);
    const float heroX = m->street.townPlayer->transform().position().x;
    EXPECT_EQ(TextOf("OptionMenuTitle"), "Options");
    EXPECT_FALSE(Interactable("LanguageEnButton"));
    const std::string bannerEn = TextOf("AdBannerText");
    Click("LanguageJaButton");
    ASSERT_TRUE(h->Frames(2));

    // The same screen, every text in Japanese: the open window, the town bar, the advert.
    m = Find<HomeSceneManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(h->SceneName(), "HomeScene");
    EXPECT_TRUE(Active("OptionMenuWindow"));
    EXPECT_TRUE(m->isShowWindow);
    EXPECT_EQ(TextOf("OptionMenuTitle"), "オプション");
    EXPECT_EQ(TextOf("TownNameText").rfind("現在地：", 0), 0u) << TextOf("TownNameText");
    EXPECT_NE(TextOf("AdBannerText"), bannerEn);
    EXPECT_FALSE(Interactable("LanguageJaButton"));
    EXPECT_TRUE(Interactable("LanguageEnButton"));
    EXPECT_NEAR(m->street.townPlayer->transform().position().x, heroX, 1e-3);
    EXPECT_EQ(SettingsFile()["language"], "ja");
    // The window still closes and the town goes on.
    Click("OptionMenuCloseButton");
    EXPECT_FALSE(m->isShowWindow);

    Relaunch(""); // the next run keeps the choice ...
    EXPECT_EQ(Device::Language(), "ja");
    EnterTown();
    EXPECT_EQ(TextOf("TownNameText").rfind("現在地：", 0), 0u);
    Relaunch("en"); // ... and --lang still wins for a run, without changing it
    EXPECT_EQ(Device::Language(), "en");
    EXPECT_EQ(SettingsFile()["language"], "ja");
}

TEST_F(SettingsOptionsTest, ControlsPageRebindsByKeyRefusesConflictsAndResets) {
    OpenOptions();
    Click("ControlsButton");
    ASSERT_TRUE(Active("ControlsPanel"));
    EXPECT_EQ(KeyLabel("KeyButtonWalkRight1"), "Right");
    EXPECT_EQ(KeyLabel("KeyButtonWalkRight2"), "D");
    EXPECT_EQ(KeyLabel("KeyButtonAttackSkill1" + std::string("2")), "-");

    struct Step {
        const char* button;
        const char* key;
        const char* message;
    } steps[] = {
        {"KeyButtonWalkRight1", "L", "Walk right is now L / D."},
        {"KeyButtonWalkRight2", "A", "A is already used for Walk left."},
        {"KeyButtonTalk1", "F11", "F11 is kept for the game and cannot be assigned."},
        {"KeyButtonSlash2", "K", "Slash is now Space / K."},
        {"KeyButtonTalk2", "Space", "Talk is now Return / Space."}, // a key that also presses buttons
        {"KeyButtonTalk2", "Escape", ""},                           // cancels, and closes nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        Click(s.button);
        EXPECT_EQ(KeyLabel(s.button), "...");
        EXPECT_NE(TextOf("ControlsMessage"), "");
        ASSERT_TRUE(h->Key(s.key));
        EXPECT_EQ(TextOf("ControlsMessage"), s.message);
        EXPECT_TRUE(Active("ControlsPanel"));
    }
    EXPECT_EQ(KeyLabel("KeyButtonWalkRight1"), "L");
    EXPECT_EQ(KeyLabel("KeyButtonTalk2"), "Space");
    EXPECT_EQ(SettingsFile()["keys"][GameKeys::kWalkRight], nlohmann::json::array({"L", "D"}));

    // Escape closes the page, then the options; the new key walks, the old one no longer does.
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("ControlsPanel"));
    EXPECT_TRUE(Active("OptionMenuWindow"));
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(m->isShowWindow);
    auto walked = [&](const char* key) {
        const float x0 = m->street.townPlayer->transform().position().x;
        EXPECT_TRUE(h->KeyDown(key));
        h->Frames(20);
        EXPECT_TRUE(h->KeyUp(key));
        return m->street.townPlayer->transform().position().x - x0;
    };
    EXPECT_GT(walked("L"), 0.1f);
    EXPECT_NEAR(walked("Right"), 0.f, 1e-3);

    Click("OptionMenuButton");
    Click("ControlsButton");
    Click("KeyResetButton");
    EXPECT_EQ(TextOf("ControlsMessage"), "Every key is back to its default.");
    EXPECT_EQ(KeyLabel("KeyButtonWalkRight1"), "Right");
    EXPECT_TRUE(KeyBindings::IsDefault());
    EXPECT_TRUE(SettingsFile()["keys"].empty());
}

} // namespace
} // namespace rw::test
