/*
 * Checks command line parsing, the device services and the random source, none of which needs a
 * game scene. The device tests hand their options to a Harness with no first scene named and then
 * ask Device what took effect, while the parsing and random tests make static calls without a
 * harness. The random state is shared, so each of its tests seeds it before drawing, and seeds it
 * again to start a sequence over.
 */
#include "platform/App.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Random.h"
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace rw::test {
namespace {

namespace fs = std::filesystem;

TEST(HarnessOptions, ParseAcceptsTheContractFlagsAndRefusesOthers) {
    // The refused cases are an unknown language, a negative seed, a flag without its value, a
    // rectangle with three numbers, one of zero width, and an unknown flag.
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--headless", "--seed", "42", "--lang", "ja", "--save-dir", "/tmp/x", "--script", "a.rws"}, true},
        {{"--safe-area", "10,0,1314,750", "--scene", "SandboxScene", "--no-audio", "--content", "c"}, true},
        {{"--gallery", "out", "--widget-gallery"}, true},
        {{"--lang", "fr"}, false},
        {{"--seed", "-3"}, false},
        {{"--seed"}, false},
        {{"--safe-area", "1,2,3"}, false},
        {{"--safe-area", "1,2,0,4"}, false},
        {{"--fullscreen"}, false},
    };
    for (const Case& c : cases) {
        // The first entry is the program name, as in main. The other pointers refer to strings in
        // `cases`, which outlives argv.
        std::vector<char*> argv{const_cast<char*>("runeward")};
        for (auto& a : c.args)
            argv.push_back(const_cast<char*>(a.c_str()));
        AppOptions o;
        std::string err;
        EXPECT_EQ(AppOptions::Parse(int(argv.size()), argv.data(), o, &err), c.ok) << c.args[0];
        if (!c.ok) {
            EXPECT_FALSE(err.empty());
        }
    }
    AppOptions o;
    const char* argv[] = {"runeward", "--seed", "42", "--safe-area", "10,5,1300,740", "--lang", "en"};
    // The error pointer may be null.
    ASSERT_TRUE(AppOptions::Parse(7, const_cast<char**>(argv), o, nullptr));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.lang, "en");
    ASSERT_TRUE(o.safeArea);
    EXPECT_FLOAT_EQ(o.safeArea->w, 1300.f);
    // No --scene was given, so the default stays.
    EXPECT_EQ(o.firstScene, "TitleScene");
}

TEST(DeviceServices, OpenUrlTakesOnlyWebAddresses) {
    AppOptions o;
    o.firstScene = "";
    Harness h(o);
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com/store", true},   {"HTTP://example.com", true},
        {"file:///etc/passwd", false},         {"javascript:alert(1)", false},
        {"https://example.com/a b", false},    {"https://", false},
        {"mailto:someone@example.com", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device::OpenURL(c.url), c.ok) << c.url;
    // The second case is the last one accepted; the six refused after it leave the stored address
    // alone, and its upper-case scheme is kept.
    EXPECT_EQ(Device::LastOpenedURL(), "HTTP://example.com");
}

TEST(DeviceServices, OptionsSetLanguageDataDirectoryAndSafeArea) {
    // Neither "save" nor its parent exists yet, so both have to be created.
    fs::path dir = fs::temp_directory_path() / ("rw_device_test_" + std::to_string(::getpid())) / "save";
    AppOptions o;
    o.firstScene = "";
    o.lang = "ja";
    o.saveDir = dir.string();
    o.safeArea = Rect{44, 0, 1246, 750};
    {
        // The inner scope ends this Harness before its directory is removed and the next one is
        // made.
        Harness h(o);
        EXPECT_EQ(Device::Language(), "ja");
        EXPECT_EQ(Device::DataDirectory(), dir.string() + "/");
        EXPECT_TRUE(fs::is_directory(dir));
        EXPECT_FLOAT_EQ(Device::SafeArea().x, 44.f);
        EXPECT_EQ(Device::ScreenSize(), (Vec2{1334, 750}));
    }
    fs::remove_all(dir.parent_path());
    o = AppOptions{};
    o.firstScene = "";
    Harness h(o);
    // Without the option the safe area spans the whole screen width.
    EXPECT_FLOAT_EQ(Device::SafeArea().w, 1334.f);
    EXPECT_TRUE(Device::Language() == "ja" || Device::Language() == "en");
}

TEST(RandomSource, RangesIncludeBothEndsAndSeedsRepeat) {
    Random::Seed(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // With 2000 draws from three values, missing either end is practically impossible, and the
        // fixed seed makes the outcome repeatable.
        int v = Random::Range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawMin |= v == 1;
        sawMax |= v == 3;
        float f = Random::Value();
        ASSERT_GE(f, 0.f);
        // The upper end is left out here, unlike in the integer Range.
        ASSERT_LT(f, 1.f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Seed(99);
    std::vector<int> a;
    for (int i = 0; i < 10; ++i)
        a.push_back(Random::Range(1, 100));
    Random::Seed(99);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Random::Range(1, 100), a[i]);
}

// The engine's output is fixed by the standard and the ranges are mapped from it by the game's
// own code, so seed 1 gives these numbers with every standard library (native and browser
// builds run this same test). 2469588189546311528 is the engine's first output for seed 1.
TEST(RandomSource, OneSeedGivesTheSameNumbersOnEveryLibrary) {
    Random::Seed(1);
    std::vector<int> small;
    for (int i = 0; i < 6; ++i)
        small.push_back(Random::Range(1, 100));
    EXPECT_EQ(small, (std::vector<int>{29, 63, 31, 47, 85, 10}));
    // The mapping by hand: the remainder is 28, and adding the lower bound 1 gives 29, the first
    // entry above.
    EXPECT_EQ(2469588189546311528ull % 100 + 1, 29u);

    Random::Seed(1);
    std::vector<int> full;
    // This range holds 2^32 values, one more than 32 bits can express, so its size has to be
    // computed in a wider type.
    for (int i = 0; i < 3; ++i)
        full.push_back(Random::Range(INT_MIN, INT_MAX));
    EXPECT_EQ(full, (std::vector<int>{996700008, -1558644146, -85572198}));

    Random::Seed(1);
    // The same first output, as a fraction of 2^64, is about 0.13388; times the width 5, less 2,
    // that gives -1.3306.
    EXPECT_FLOAT_EQ(Random::RangeF(-2.f, 3.f), -1.33061695f);
    Random::Seed(1);
    EXPECT_EQ(Random::Range(100, 1), 29); // swapped bounds draw the same range
}

} // namespace
} // namespace rw::test
