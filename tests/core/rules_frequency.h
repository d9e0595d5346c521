#pragma once
#include <gtest/gtest.h>

#include <cmath>

namespace rw::test {

// Checks that `hits` out of `trials` matches probability p within six standard deviations
// of a binomial count: a correct rule fails by chance about once in 500 million runs, and a
// rule off by a few percent points at the trial counts used here fails every time.
inline ::testing::AssertionResult FrequencyNear(int hits, int trials, double p) {
    const double expected = p * trials;
    const double sigma = std::sqrt(trials * p * (1.0 - p));
    const double bound = 6.0 * sigma + 0.5;
    if (std::abs(hits - expected) <= bound) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hits << " of " << trials << " (expected " << expected << " +- "
                                         << bound << ", p = " << p << ")";
}

} // namespace rw::test
