#include "engine/base/Hash.h"

#include <fmt/format.h>

#include <cstring>

namespace engine {

Hasher& Hasher::Add(std::string_view bytes) {
    const auto mix = [this](std::uint64_t word) {
        state = (state ^ word) * 0x9E3779B97F4A7C15U;
        state ^= state >> 29;
    };
    mix(bytes.size());
    // Whole words apart from the last part, whose copy of a varying length is a call for each word.
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, &bytes[at], sizeof(word));
        mix(word);
    }
    if (at < bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, &bytes[at], bytes.size() - at);
        mix(word);
    }
    return *this;
}

std::string Hasher::Hex() const { return fmt::format("{:016x}", state); }

}  // namespace engine
