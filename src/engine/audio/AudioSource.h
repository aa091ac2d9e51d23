#pragma once

#include "engine/audio/Sound.h"
#include "engine/world/Component.h"

namespace engine {

/// Plays clips, flat or from its object's place. It falls silent when it is disabled or deactivated, and
/// starts nothing until it is live again. Sound runs in real time, whatever the time scale.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts `clip` from its beginning, in place of an earlier `Play`.
    void Play();
    /// Plays a clip over whatever else this source plays; never looped. An empty one plays nothing.
    void PlayOnce(const Asset<Sound>& sound);
    /// Ends all that it plays, with a fade just long enough not to click.
    void Stop();
    /// Of `Play` or `PlayOnce`. It follows the world's clock, so it is the same with any output or none.
    bool IsPlaying() const { return voices > 0; }

    float Volume() const { return volume; }
    /// Clamped to 0..1. It reaches the clips that are already playing.
    void SetVolume(float wanted);

    float Pitch() const { return pitch; }
    /// The speed of playing, clamped to 0.1..4.
    void SetPitch(float wanted);

    float Muffle() const { return muffle; }
    /// From 0, in the open, to 1, behind a wall: duller and quieter. Clamped.
    void SetMuffle(float wanted);

    /// How many clips it has started, and the address of the last.
    int Plays() const { return plays; }
    const std::string& LastClip() const { return lastClip; }

    Asset<Sound> clip;
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;
    bool bypassMixer = false;  ///< Heard whatever the mixer's volume.
    bool positional = false;
    float nearDistance = 2.0F;  ///< Metres. At full volume within it,
    float farDistance = 30.0F;  ///< and silent beyond this.

private:
    friend class Mixer;

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Start(const Asset<Sound>& sound, bool once);

    float volume = 1.0F;
    float pitch = 1.0F;
    float muffle = 0.0F;
    int voices = 0;  ///< Counted by the mixer.
    int plays = 0;
    std::string lastClip;
};

}  // namespace engine
