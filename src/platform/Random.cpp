#include "platform/Random.h"
#include <random>
#include <utility>

namespace rw {

namespace {
// The engine's output sequence is fixed by the standard; the distributions are not, so every
// range below is mapped from raw draws here and one seed plays the same on every library.
std::mt19937_64& engine() {
    static std::mt19937_64 e(1);
    return e;
}
} // namespace

void Random::Seed(uint64_t seed) {
    engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (min > max) std::swap(min, max);
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min)) + 1; // at most 2^32
    // Reject the top remainder of the 64-bit range so every value is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x = engine()();
    while (x >= limit)
        x = engine()();
    return int(int64_t(min) + int64_t(x % span));
}

float Random::RangeF(float min, float max) {
    if (!(max > min)) return min;
    float v = min + (max - min) * Value();
    return v < max ? v : min; // rounding can reach max; keep the interval half-open
}

float Random::Value() {
    // 24 random bits give every float in [0, 1) on an even grid, never 1.
    return float(engine()() >> 40) * (1.0f / 16777216.0f);
}

} // namespace rw
