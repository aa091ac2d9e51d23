#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "game/Prelude.h"

namespace game {

/// A script whose sounds are muffled while something stands between its object and the camera.
class Occludable : public Component {
public:
    static void Describe(Type<Occludable>& type);

    Ref<SceneObject> camera;  ///< The player's, if none is given.
    LayerMask lm;
    std::string GameParametr{occlusionParameter};

protected:
    void Validate() const override;

    /// Whether `source` is playing within earshot. Nothing else is worth a ray.
    bool IsHeard(const AudioSource& source) const;
    bool IsOccluded(Vec3 from) const;
    /// One frame of the glide, so that passing a door's edge is not a switch.
    void Muffle(AudioSource& source, bool occluded) const;
    /// One frame of all three, for a source on its own object.
    void RayCast(AudioSource& source) const;

private:
    /// The only parameter that a sound has.
    static constexpr std::string_view occlusionParameter = "Occlusion";

    const SceneObject* Ears() const;
};

}  // namespace game
