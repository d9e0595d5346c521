// The synthesiser's fast building blocks against the plain formulas they replace: a drift here
// would change every clip.
#include "art/sound/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rw::sound {
namespace {

TEST(SynthBlocks, SineMatchesLibmOverEveryQuadrantAndLargePhases) {
    // Covers the quarter-turn points, values just beside a wrap, negative phases and large ones.
    // Only the fraction counts: -0.2 is expected to give the sine of 0.8 turns.
    const double phases[] = {0.0,       1e-7, 0.125, 0.25, 0.3,   0.4999999, 0.5,      0.5000001, 0.75,
                             0.9999999, 1.0,  1.37,  -0.2, -0.75, 17.31,     4410.123, 98765.4321};
    for (double ph : phases) {
        const double want = std::sin(2.0 * M_PI * (ph - std::floor(ph)));
        EXPECT_NEAR(SinCycles(ph), want, 3e-7) << "phase " << ph;
        // Near 98765 neighbouring floats lie 1/128 apart, so the expected value must come from the
        // rounded phase. Taking it from ph would swamp the 3e-7 tolerance.
        const double f = float(ph); // what a float phase holds
        EXPECT_NEAR(SinCycles(float(ph)), std::sin(2.0 * M_PI * (f - std::floor(f))), 3e-7) << "phase " << ph;
    }
    for (float x : {-1.5707963f, -0.5f, 0.f, 0.503f, 1.5707963f})
        EXPECT_NEAR(SinSmall(x), std::sin(double(x)), 1e-7) << "x " << x;
}

TEST(SynthBlocks, AdsrNoteFollowsTheEnvelopeThroughEveryStage) {
    struct Case {
        Adsr env;
        float hold;
    } cases[] = {
        {{0.05f, 0.15f, 0.8f, 0.15f}, 0.6f},  // released while sustaining
        {{0.35f, 0.5f, 0.8f, 0.6f}, 0.5f},    // released while decaying
        {{0.25f, 0.4f, 0.9f, 0.5f}, 0.1f},    // released before the attack ends
        {{0.003f, 0.09f, 0.15f, 0.04f}, 0.f}, // no hold at all
    };
    for (const Case& c : cases) {
        const AdsrNote note(c.env, c.hold);
        // Runs 0.05 past the envelope's length, so the values after its end are compared as well.
        for (float t = 0.f; t < c.env.Length(c.hold) + 0.05f; t += 0.0007f)
            ASSERT_NEAR(note.At(t), c.env.At(t, c.hold), 2e-6) << "hold " << c.hold << " t " << t;
    }
}

TEST(SynthBlocks, RunningDecaysStayOnTheExponentialOverLongTails) {
    for (float decay : {0.004f, 0.16f, 0.55f}) {
        PercNote perc(decay, 0.003f);
        Decay late(decay, 0.01 * kSampleRate); // starts falling at 10 ms
        // Next() advances by one sample, so both objects must be called exactly once per i for t
        // to stay in step.
        for (int i = 0; i < 3 * kSampleRate; ++i) {
            const float t = float(i) / kSampleRate;
            ASSERT_NEAR(perc.Next(), Perc(t, decay, 0.003f), 2e-6) << "decay " << decay << " i " << i;
            // The expected curve is 1 at 10 ms and above it earlier: at t = 0 with decay 0.004 it
            // is exp(2.5), about 12.2.
            const float want = std::exp(-(t - 0.01f) / decay);
            ASSERT_NEAR(late.Next(), want, 2e-5 * want + 1e-12) << "decay " << decay << " i " << i;
        }
    }
}

TEST(SynthBlocks, RegionGrowsTheBufferAsSampleWiseAddsWould) {
    struct Case {
        // {5, 10, 3} leaves a gap behind the old end, {0, -4, 6} has two samples at or after zero,
        // {0, -8, 6} has none, and the empty {7, 30, 0} must not grow the buffer.
        int size, start, n;
    } cases[] = {{0, 0, 10}, {20, 5, 10}, {5, 10, 3}, {0, -4, 6}, {0, -8, 6}, {7, 30, 0}};
    for (const Case& c : cases) {
        Buffer bySample(c.size), byRegion(c.size);
        Buffer::Region r = byRegion.At(c.start, c.n);
        for (int i = 0; i < c.n; ++i) {
            bySample.Add(c.start + i, float(i + 1));
            r.Add(i, float(i + 1));
        }
        ASSERT_EQ(byRegion.size(), bySample.size()) << c.start << "+" << c.n;
        EXPECT_EQ(byRegion.data(), bySample.data()) << c.start << "+" << c.n;
    }
}

} // namespace
} // namespace rw::sound
