/*
 * Scrambles a stepped counter into 32-bit draws, which the other methods scale to a range.
 */
#include "engine/base/Random.h"

namespace engine {

std::uint32_t Random::Next() {
    // A counter, scrambled: neighbouring seeds give unrelated numbers.
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>(bits >> 32);
}

int Random::Below(int count) {
    if (count <= 0) return 0;
    // For a count of 6, a draw of 0x80000000 gives 3.
    return static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint64_t>(count)) >> 32);
}

float Random::Between(float low, float high) {
    // A float holds 24 bits exactly, so the factor stays below 1.
    return low + (high - low) * (static_cast<float>(Next() >> 8) * 0x1p-24F);
}

}  // namespace engine
