#include "platform/Random.h"
#include <random>
#include <utility>

namespace rw {

namespace {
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
    return std::uniform_int_distribution<int>(min, max)(engine());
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
