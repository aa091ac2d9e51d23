#pragma once

#include <optional>

#include "engine/physics/Colliders.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs steps and gentle slopes, and keeps to the
/// ground on the way down. It is stopped by the solids whose layers meet its own. It has no gravity of its
/// own, and setting its object's position puts it there whatever is in the way.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Goes as far as it can, any number of times a frame. Does nothing unless live.
    void Move(Vec3 motion);

    /// The horizontal part of the last move over that frame's length; 0 while time stands still.
    float Speed() const { return speed; }

    /// The last move left it on ground that it can stand on.
    bool IsSupported() const { return footing.has_value(); }

    void Validate() const override;

    float stepHeight = 0.3F;
    float slopeLimit = 45.0F;  ///< Degrees.

private:
    void OnDisable() override;

    float speed = 0.0F;
    std::optional<float> footing;  ///< The height of the point that it stands on.
    Vec3 lastPosition{0};          ///< Where the last move ended; anywhere else, it was put there.
};

}  // namespace engine
