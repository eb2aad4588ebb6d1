/*
 * All numbers come from NextU32, which advances one 64-bit state, so the same seed repeats a
 * sequence only if the calls are also the same and in the same order.
 */
#include "platform/random.h"

namespace tl {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined for this type, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
    // 24 random bits give every float in [0, 1) the same spacing.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns before drawing, so an empty range does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span of two ints can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = static_cast<float>(NextU32()) * (1.0f / 4294967295.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace tl
