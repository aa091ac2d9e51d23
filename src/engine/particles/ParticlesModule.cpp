/*
 * Gives a world the service that effects and shelters enlist in, and their two component types.
 */
#include "engine/particles/ParticlesModule.h"

#include "engine/assets/Assets.h"
#include "engine/particles/Particles.h"
#include "engine/particles/Shelter.h"

namespace engine {

void AddParticles(World& world) {
    world.services.Add<Effects>();
    world.classes.COMPONENT(Particles).COMPONENT(Shelter);
}

}  // namespace engine
