#pragma once

#include "game/SoundScripts/Fader.h"

namespace game {

/// Ends the battle music, which is the `AudioSource` beside it. It cannot be on the boss, whose object is
/// hidden as it dies.
class Drosk1SoundScript final : public Component {
public:
    static void Describe(Type<Drosk1SoundScript>& type);

    void StopBattleMusic();
    /// Fades the room tone out.
    void StopRT() { tone.Out(); }

    Ref<SceneObject> DemonSpore;

private:
    void Validate() const override;
    void OnCreate() override;
    void OnFrame() override;

    bool IsDead = false;
    Ref<AudioSource> roomTone;  ///< What the lair sounds like while the boss lives.
    Fader music;
    Fader tone;
};

}  // namespace game
