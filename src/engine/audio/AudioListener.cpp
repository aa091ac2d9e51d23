/*
 * Keeps the mixer's listeners in the order of enabling, so the last hears.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace engine {

void AudioListener::OnEnable() { Use<Mixer>().listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(Use<Mixer>().listeners, this); }

}  // namespace engine
