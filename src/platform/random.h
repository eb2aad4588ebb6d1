// A small seeded generator (PCG32) whose sequence is the same on every
// platform and compiler, unlike the standard distributions.
#pragma once

#include <cstdint>

namespace tl {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1).
    float Value();
    // Uniform in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

}  // namespace tl
