#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for a seed on every machine and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint32_t Next();

    /// A whole number from 0 to `count` - 1; 0 when `count` is not positive.
    int Below(int count);

    /// A number from `low` up to, but not including, `high`.
    float Between(float low, float high);

private:
    std::uint64_t state;
};

}  // namespace engine
