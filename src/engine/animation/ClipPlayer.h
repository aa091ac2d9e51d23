#pragma once

#include <optional>

#include "engine/animation/Animated.h"

namespace engine {

/// Plays one named clip at a time. Fields keep the values that a clip leaves them with. Hiding stops it.
class ClipPlayer final : public Animated {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Replaces the clip that is playing, unless it is this one, which goes on. On a hidden object it begins
    /// when the object is shown. An unknown name raises a `Fault`.
    void Play(const std::string& name);
    void PlayDefault();
    void Stop();

    bool IsPlaying() const { return !playing.empty(); }
    /// The name of the clip that is playing, or "".
    const std::string& Playing() const { return playing; }

    void Validate() const override;

private:
    /// Written as an address or a list of them, each clip named by the last part, or as a map by name.
    struct NamedClips {
        void Read(const Node& node, const Reader& reader);
        const Clip& At(std::string_view name) const;

        std::vector<std::pair<std::string, Asset<Clip>>> all;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool Advance(float seconds) override;
    void Apply() override;
    const std::string& DefaultName() const;
    float Time() const { return playhead ? playhead->Time() : 0; }

    NamedClips clips;
    std::string defaultClip;  ///< The first, if none is named.
    bool playOnEnable = false;

    std::string playing;
    std::optional<Playhead> playhead;  ///< Outlasts `playing` until the last moment has been shown.
    int changes = 0;                   ///< Tells that an event's handler has started or stopped a clip.
};

}  // namespace engine
