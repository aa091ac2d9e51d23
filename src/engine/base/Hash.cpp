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
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, &bytes[at], std::min(sizeof(word), bytes.size() - at));
        mix(word);
    }
    return *this;
}

std::string Hasher::Hex() const { return fmt::format("{:016x}", state); }

}  // namespace engine
