/*
 * Adds the mixer, which runs on the world's clock, and registers the two components that use it.
 */
#include "engine/audio/AudioModule.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace engine {

void AddAudio(World& world, AudioOutput output) {
    world.services.Add<Mixer>(world.clock, output);
    world.classes.COMPONENT(AudioListener).COMPONENT(AudioSource);
}

}  // namespace engine
