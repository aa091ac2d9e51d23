#pragma once

#include "engine/graphics/Graphics.h"

namespace engine {

class Particles;
class Shelter;
class World;

/// The live effects, for the renderer to read.
class Effects final : public Service {
public:
    /// Makes each playing of an effect differ from the last, and the same in every run.
    std::uint64_t NextSeed() { return ++plays; }

    LiveList<Particles> particles;
    LiveList<Shelter> shelters;

private:
    std::uint64_t plays = 0;
};

void AddParticles(World& world);

}  // namespace engine
