#pragma once

#include <cstdint>

namespace engine {

class World;

/// Where sound goes. Nothing that the game can observe depends on it.
enum class AudioOutput : std::uint8_t {
    none,
    soundCard,  ///< Without one, the game is silent.
    memory,     ///< See `Mixer::Record`.
};

void AddAudio(World& world, AudioOutput output);

}  // namespace engine
