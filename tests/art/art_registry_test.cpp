/*
 * Checks that art registered by RegisterArt can be reached through Resources by path, with its
 * borders, scale, events and log messages intact, and that the UI skin gets its sprites.
 * Resources, the skin and the log are reached through static functions, so their state is shared
 * by the whole process. The order therefore matters: clear, register, look up, and clear again.
 */
#include "art/ArtRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ui/UiBuilder.h"
#include <gtest/gtest.h>

namespace rw {
namespace {

class ArtRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing first keeps anything that an earlier test registered from answering the
        // lookups; the clearing in TearDown does the same for later tests.
        Resources::ClearAll();
        RegisterArt({});
    }
    void TearDown() override { Resources::ClearAll(); }
};

TEST_F(ArtRegistryTest, SpritesComeFromTheFactoryByPath) {
    std::string log;
    // The log is given a pointer to a local string, so capture has to be switched off with a null
    // pointer before that string goes out of scope.
    Log::Capture(&log);
    for (const char* path : {"ItemIcons/item007", "ItemIcons/itemnone", "SkillIcons/skill012",
                             "SkillIcons/atkskillnone", "UI/Window", "UI/White", "Backgrounds/Snow/Ground",
                             "TownArt/Town1", "WorldMap/Point", "Effects/DropItem4"}) {
        EXPECT_TRUE(Resources::HasSprite(path)) << path;
        Sprite s = Resources::GetSprite(path);
        ASSERT_TRUE(s.valid()) << path;
    }
    Log::Capture(nullptr);
    EXPECT_EQ(log.find("ItemIcons/item007"), std::string::npos) << log;
    // Nine-slice borders travel with the sprite; large pictures keep their world size.
    EXPECT_GT(Resources::GetSprite("UI/Window").borderL, 0);
    EXPECT_FLOAT_EQ(Resources::GetSprite("Backgrounds/Snow/Far").pixelsPerUnit, 50.f);
}

TEST_F(ArtRegistryTest, AnimationsKeepTheirEventsAndSoundNumbers) {
    auto hero = Resources::GetAnimation("Animations/Hero");
    ASSERT_TRUE(hero);
    const AnimationClip* slash = hero->Find("NormalSlash");
    ASSERT_TRUE(slash);
    bool sound = false, hit = false;
    for (auto& e : slash->events) {
        // Assigned at each SoundEffect event, so the last one in the clip decides the flag, and
        // its number has to lie in 13 to 17.
        if (e.method == "SoundEffect") sound = e.intParameter >= 13 && e.intParameter <= 17;
        if (e.method == "NormalPlayerAttack") hit = true;
    }
    EXPECT_TRUE(sound && hit);
    EXPECT_TRUE(Resources::GetAnimation("Animations/Enemy70"));
    EXPECT_TRUE(Resources::GetAnimation("Animations/Effects/SkillCutin"));
    std::string log;
    Log::Capture(&log);
    EXPECT_FALSE(Resources::GetAnimation("Animations/Enemy71"));
    Log::Capture(nullptr);
    EXPECT_NE(log.find("Animations/Enemy71"), std::string::npos) << "a missing animation is logged by path";
}

TEST_F(ArtRegistryTest, RegistrationFillsTheUiSkin) {
    // The skin is filled by RegisterArt in SetUp, and a field it left out shows up as an invalid
    // sprite. The list is written by hand, so a sprite added to the skin is covered only once it
    // is named here.
    const ui::Skin& skin = ui::Skin::Current();
    for (const Sprite* s : {&skin.window, &skin.panel, &skin.button, &skin.buttonPressed,
                            &skin.buttonDisabled, &skin.tabOn, &skin.tabOff, &skin.gaugeFrame, &skin.gaugeHp,
                            &skin.gaugeSp, &skin.gaugeBoss, &skin.gaugeCooldown, &skin.white})
        EXPECT_TRUE(s->valid());
}

} // namespace
} // namespace rw
