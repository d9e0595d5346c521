#pragma once
#include <cstdint>

namespace rw {

// The one shared random source of the game. Seedable so runs and tests repeat.
class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [min, max], both ends included.
    static int Range(int min, int max);
    // Uniform float in [min, max).
    static float RangeF(float min, float max);
    // Uniform float in [0, 1).
    static float Value();
};

} // namespace rw
