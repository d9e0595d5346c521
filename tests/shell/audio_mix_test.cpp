#include "art/sound/SoundLibrary.h"
#include "platform/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace rw {
namespace {

struct Voice {
    const char* clip;
    double at; // seconds into the burst
};

// A burst of battle sounds summed into a stereo stream as the mixer does: every voice scaled by
// the master volume (of 128), each addition saturating at full scale.
std::vector<int16_t> Mix(const std::vector<Voice>& voices, int master) {
    const int rate = sound::SoundLibrary::SampleRate();
    std::vector<std::vector<int16_t>> clips;
    size_t frames = 0;
    for (const Voice& v : voices) {
        clips.push_back(sound::SoundLibrary::RenderEffect(v.clip));
        frames = std::max(frames, size_t(v.at * rate) + clips.back().size());
    }
    std::vector<int16_t> out(frames * 2, 0);
    for (size_t k = 0; k < voices.size(); ++k) {
        const size_t start = size_t(voices[k].at * rate);
        for (size_t i = 0; i < clips[k].size(); ++i)
            for (int c = 0; c < 2; ++c) {
                int16_t& d = out[(start + i) * 2 + size_t(c)];
                d = int16_t(std::clamp(int(d) + clips[k][i] * master / 128, -32768, 32767));
            }
    }
    return out;
}

int AtFullScale(const std::vector<int16_t>& pcm) {
    return int(std::count_if(pcm.begin(), pcm.end(), [](int16_t s) { return s >= 32767 || s <= -32767; }));
}

// Two bursts of a fight: a combo finisher with elemental skills over it.
const std::vector<Voice> kBursts = {
    {"slash5", 0.0}, {"bigattack4", 0.02}, {"finish", 0.05}, {"thunder1", 0.06},
    {"fire2", 0.9},  {"bigattack3", 0.92}, {"slash4", 0.93}, {"water2", 0.95},
};

TEST(MixLimiter, BattleBurstsNeverReachFullScale) {
    // Without headroom the same bursts clip: this is what the limiter is for.
    EXPECT_GT(AtFullScale(Mix(kBursts, 128)), 0);
    std::vector<int16_t> mix = Mix(kBursts, 64);
    EXPECT_EQ(AtFullScale(mix), 0) << "the 6 dB of headroom saturated before the limiter";
    Limiter limiter;
    limiter.Process(mix.data(), int(mix.size() / 2), 2);
    EXPECT_EQ(AtFullScale(mix), 0);
    EXPECT_GT(limiter.limitedFrames(), 0);
    int peak = 0;
    for (int16_t s : mix)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_LE(peak, int(0.94 * 32767) + 1);
}

TEST(MixLimiter, QuietPassagesComeOutAsLoudAsWithoutHeadroom) {
    const std::vector<Voice> one = {{"slash1", 0.0}};
    std::vector<int16_t> full = Mix(one, 128), mix = Mix(one, 64);
    Limiter limiter;
    limiter.Process(mix.data(), int(mix.size() / 2), 2);
    EXPECT_EQ(limiter.limitedFrames(), 0);
    ASSERT_EQ(full.size(), mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        ASSERT_NEAR(mix[i], full[i], 2) << "at " << i;
}

} // namespace
} // namespace rw
