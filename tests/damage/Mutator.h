#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Random.h"

namespace engine {

/// Makes damaged copies of a file, the same ones for the same seed on every machine: bits flipped, the end
/// cut off, bytes put in or taken out, a piece repeated many times, a size or count overwritten with an
/// extreme, and a number swapped for a huge, negative or not-a-number one. Half the flips and overwrites land
/// near the start, where headers are.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice(seed) {}

    /// One to four damages laid over each other; with `text`, inserted bytes favour those that mean something
    /// in YAML. Each damage adds at most about 1 MB.
    std::string Damage(std::string_view original, bool text);

private:
    /// An offset from 0 to `size`, with both ends included.
    std::size_t Place(std::size_t size) { return Pick(size + 1); }
    /// From 0 to `count` - 1.
    std::size_t Pick(std::size_t count) {
        return static_cast<std::size_t>(dice.Below(static_cast<int>(count)));
    }

    void FlipBits(std::string& bytes);
    void Cut(std::string& bytes);
    void Insert(std::string& bytes, bool text);
    void Erase(std::string& bytes);
    void Repeat(std::string& bytes);
    void OverwriteWord(std::string& bytes);
    void SwapNumber(std::string& bytes);

    Random dice;
};

/// How many damaged copies a test makes of each kind of file: `usual`, or `VASKOR_DAMAGE_CASES` if it is set.
int DamageCases(int usual);

/// The seed for a kind of file: `VASKOR_DAMAGE_SEED` (1 if it is not set) mixed with the kind's name.
std::uint64_t DamageSeed(std::string_view kind);

}  // namespace engine
