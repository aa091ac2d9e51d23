/*
 * Holds the loaded banks and draws a clip for an event by name. Banks are searched in the order
 * they were added, and the first with clips for the event supplies it.
 */
#include "game/SoundScripts/SoundEvents.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/SoundScripts/SoundBanksLoader.h"

namespace game {

void SoundBank::Describe(Type<SoundBank>& type) { type.FIELD(events); }

void SoundEvents::Add(const Asset<SoundBank>& bank) {
    // A bank can outlive its scene and be added again, and it must keep a single entry.
    if (std::ranges::find(banks, bank) == banks.end()) banks.push_back(bank);
}

void SoundEvents::Remove(std::string_view bankName) {
    std::erase_if(banks, [&](const Asset<SoundBank>& bank) { return bank.Address() == bankName; });
}

Asset<Sound> SoundEvents::Pick(std::string_view event) {
    for (const Asset<SoundBank>& bank : banks) {
        const auto found = bank->events.find(event);
        if (found == bank->events.end() || found->second.empty()) continue;
        const SoundList& clips = found->second;
        // With three clips, a draw of 2 that would repeat the last clip becomes (2 + 1) % 3 = 0. A
        // lone clip comes round to itself and does repeat.
        int variant = dice.Below(clips.Count());
        // The same clip twice running sounds like a machine.
        if (clips[variant].Address() == lastClip) variant = (variant + 1) % clips.Count();
        lastClip = clips[variant].Address();
        return clips[variant];
    }
    // Until the loader has finished, the missing bank may still be on its way, so nothing is
    // logged.
    if (SoundBanksLoader::instance && SoundBanksLoader::instance->loadBanksState) {
        LogError("no loaded bank has the sound event \"{}\"", event);
    }
    return {};
}

void RequireAudioSource(const Component& script) {
    if (!script.Object().Find<AudioSource>()) throw Fault("its object needs an AudioSource");
}

}  // namespace game
