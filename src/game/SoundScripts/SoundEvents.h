#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/world/Reflect.h"
#include "game/Prelude.h"

namespace game {

/// Names the sounds that hooks ask for. Loading it loads their clips.
struct SoundBank {
    static constexpr AssetKind kind{"banks", ".yaml"};
    static void Describe(Type<SoundBank>& type);

    NameMap<SoundList> events;
};

/// The events of all the banks that are loaded.
class SoundEvents final : public Service {
public:
    void Add(const Asset<SoundBank>& bank);
    void Remove(std::string_view bankName);

    /// One of the event's clips. Empty if no bank has any, which is an error once all have been loaded.
    Asset<Sound> Pick(std::string_view event);
    void Play(std::string_view event, AudioSource& source) { source.PlayOnce(Pick(event)); }

    /// Apart from the world's, so that adding a sound to a level does not change how it plays.
    Random dice{1};

private:
    std::vector<Asset<SoundBank>> banks;
    std::string lastClip;
};

/// For `Validate`: most sound scripts play through the source beside them.
void RequireAudioSource(const Component& script);

}  // namespace game
