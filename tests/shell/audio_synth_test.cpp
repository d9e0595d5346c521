/*
 * Renders the effects and music to samples and measures them: length, peak, low-frequency energy
 * and the jump across the loop point. The library's name lists are also held against the names
 * AudioManager gives for its request numbers, so a clip added on one side only fails. The last
 * tests check the song notation by itself: pitches, chords and bars of steps.
 */
#include "art/sound/Song.h"
#include "art/sound/SoundLibrary.h"
#include "art/sound/Tracks.h"
#include "shell/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace rw::sound {
namespace {

double Seconds(const std::vector<int16_t>& pcm) {
    return double(pcm.size()) / SoundLibrary::SampleRate();
}

int Peak(const std::vector<int16_t>& pcm) {
    int p = 0;
    for (int16_t v : pcm)
        p = std::max(p, std::abs(int(v)));
    return p;
}

// Energy below about 500 Hz: the body that makes a blow sound heavy.
double LowEnergy(const std::vector<int16_t>& pcm) {
    // A one-pole low-pass: z moves towards each sample by the fraction a, and e sums the squares
    // of z. It is a sum and not a mean, so a longer clip also scores higher.
    double a = 1 - std::exp(-2 * 3.14159265 * 500 / SoundLibrary::SampleRate()), z = 0, e = 0;
    for (int16_t v : pcm) {
        z += a * (v - z);
        e += z * z;
    }
    return e;
}

TEST(SoundLibrary, EveryRequestNumberNamesAClipTheLibraryMakes) {
    std::set<std::string> effects(SoundLibrary::EffectNames().begin(), SoundLibrary::EffectNames().end());
    std::set<std::string> requested;
    for (int no = 0; no <= 34; ++no)
        requested.insert(AudioManager::SeName(no));
    // A set drops repeats, so 35 entries prove that numbers 0 to 34 all have different names.
    EXPECT_EQ(requested.size(), 35u);
    EXPECT_EQ(effects, requested);
    std::set<std::string> music(SoundLibrary::MusicNames().begin(), SoundLibrary::MusicNames().end());
    std::set<std::string> bgm;
    for (int no = 0; no <= 5; ++no)
        bgm.insert(AudioManager::BgmName(no));
    EXPECT_EQ(music, bgm);
    EXPECT_EQ(AudioManager::SeName(35), "");
    EXPECT_EQ(AudioManager::BgmName(-1), "");
    EXPECT_TRUE(SoundLibrary::RenderEffect("nothing").empty());
}

TEST(SoundLibrary, EffectsAreAudibleUnclippedEndInSilenceAndFitTheirUse) {
    for (const std::string& name : SoundLibrary::EffectNames()) {
        auto pcm = SoundLibrary::RenderEffect(name);
        double len = Seconds(pcm);
        EXPECT_GE(len, 0.03) << name;
        EXPECT_LE(len, 4.0) << name;
        EXPECT_GT(Peak(pcm), 3000) << name;
        EXPECT_LT(Peak(pcm), 30000) << name;
        EXPECT_LT(std::abs(int(pcm.back())), 50) << name; // no click at the end
        EXPECT_LT(std::abs(int(pcm.front())), 3000) << name;
    }
    // Button and text blips must be short enough to repeat quickly.
    for (const char* quick : {"tap1", "tap2", "tap3", "tap4", "talk"})
        EXPECT_LE(Seconds(SoundLibrary::RenderEffect(quick)), 0.15) << quick;
}

TEST(SoundLibrary, SlashesAndHitsGrowHeavier) {
    for (auto names :
         {std::vector<std::string>{"slash1", "slash2", "slash3", "slash4", "slash5"},
          std::vector<std::string>{"smallattack", "bigattack1", "bigattack2", "bigattack3", "bigattack4"}})
        for (size_t i = 1; i < names.size(); ++i) {
            auto heavier = SoundLibrary::RenderEffect(names[i]),
                 lighter = SoundLibrary::RenderEffect(names[i - 1]);
            // Low energy must rise strictly at every step, while two neighbours may have the same
            // length.
            EXPECT_GT(LowEnergy(heavier), LowEnergy(lighter)) << names[i];
            EXPECT_GE(heavier.size(), lighter.size()) << names[i];
        }
}

TEST(SoundLibrary, RenderingIsDeterministicAndOrderIndependent) {
    auto fire = SoundLibrary::RenderEffect("fire1");
    // Another effect is rendered in between to show that it leaves no state behind that would
    // change fire1.
    SoundLibrary::RenderEffect("water2");
    EXPECT_EQ(SoundLibrary::RenderEffect("fire1"), fire);
    EXPECT_NE(SoundLibrary::RenderEffect("fire2"), fire);
    EXPECT_EQ(SoundLibrary::RenderMusic("townbgm"), SoundLibrary::RenderMusic("townbgm"));
}

TEST(SoundLibrary, TracksAreComposedOnTheirGridAndLastThirtyToNinetySeconds) {
    Song songs[] = {StageBgm1(), StageBgm2(), TownBgm(), BossBgm1(), BossBgm2(), BossBgm3()};
    for (const Song& s : songs)
        EXPECT_EQ(s.layoutErrors(), 0);
    for (const std::string& name : SoundLibrary::MusicNames()) {
        EXPECT_GE(SoundLibrary::MusicSeconds(name), 30.0) << name;
        EXPECT_LE(SoundLibrary::MusicSeconds(name), 90.0) << name;
    }
}

// The loop point must be no rougher than the music itself: the step from the last sample to
// the first is compared with the steps inside the track.
TEST(SoundLibrary, MusicLoopsWithoutAClick) {
    for (const std::string& name : SoundLibrary::MusicNames()) {
        auto pcm = SoundLibrary::RenderMusic(name);
        ASSERT_NEAR(Seconds(pcm), SoundLibrary::MusicSeconds(name), 0.001) << name;
        std::vector<int> steps;
        for (size_t i = 1; i < pcm.size(); ++i)
            steps.push_back(std::abs(int(pcm[i]) - int(pcm[i - 1])));
        // Puts the 99th percentile step at its index without a full sort; of 1000 steps it is the
        // one at index 990.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        int p99 = steps[steps.size() * 99 / 100];
        int seam = std::abs(int(pcm.front()) - int(pcm.back()));
        // The floor of 600 keeps smooth tracks from failing on a small seam: with a p99 of 400 a
        // seam of 600 still passes. The next check caps rough tracks, so a p99 of 3000 does not
        // allow a seam of 2500.
        EXPECT_LE(seam, std::max(p99, 600)) << name;
        EXPECT_LT(seam, 2500) << name;
        EXPECT_GT(Peak(pcm), 16000) << name;
    }
}

TEST(SongNotation, PitchesAndChords) {
    struct P {
        const char* name;
        int midi;
    };
    // C4 is 60, an octave adds 12 and a sharp adds 1, so C#6 is 60 + 24 + 1 = 85. An unknown
    // letter, a missing octave or a stray character gives -1.
    for (P p : {P{"C4", 60}, P{"A4", 69}, P{"F#3", 54}, P{"Bb2", 46}, P{"C#6", 85}, P{"H4", -1}, P{"C", -1},
                P{"Cx4", -1}})
        EXPECT_EQ(ParsePitch(p.name), p.midi) << p.name;
    // The number is the octave of the root, and the other tones are stacked above it: A4 is 69,
    // and a minor chord adds 3 and 7, giving 72 and 76.
    EXPECT_EQ(ChordTones("Am", 4), (std::vector<int>{69, 72, 76}));
    EXPECT_EQ(ChordTones("F#7", 3), (std::vector<int>{54, 58, 61, 64}));
    EXPECT_EQ(ChordTones("Bb", 2), (std::vector<int>{46, 50, 53}));
    EXPECT_EQ(ChordTones("C#dim", 4), (std::vector<int>{61, 64, 67, 70}));
}

TEST(SongNotation, TrackerLinesCountTheirBars) {
    Song s(120.f, 4, 4, 1);
    // Dots and dashes fill a step just as notes do, so both bars here have the four steps they
    // need.
    EXPECT_EQ(s.Melody(Inst::Square, 0, 4, "C5 . D5 - | E5 . . ."), 2);
    EXPECT_EQ(s.layoutErrors(), 0);
    s.Melody(Inst::Square, 2, 4, "C5 D5 E5 | F5");
    EXPECT_EQ(s.layoutErrors(), 2); // a three-step bar and a one-step bar
}

} // namespace
} // namespace rw::sound
