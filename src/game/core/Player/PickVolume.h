#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace game {

/// Things as small as a battery are hard to hold under the reticle by their own colliders. Each item and
/// interactable gets a trigger box on the aim's own layer, at least this wide on every side and around all of
/// its own colliders, which the aim meets only where its ray met nothing to act on. It stops nothing, and
/// does not move with the physics.
inline constexpr float pickVolumeLeast = 0.25F;  // metres

/// Adds the box as a child of `thing`, unless `thing` has no collider of its own.
void AddPickVolume(SceneObject& thing);

/// Of the things whose pick volumes the ray crosses within `distance`, the one whose middle is nearest to the
/// ray, as being what the player meant. Only a thing that can be aimed at now counts: with a live collider of
/// its own, on one of `aimed`, and `wanted`.
SceneObject* PickAlong(Physics& physics, Vec3 origin, Vec3 direction, float distance, LayerMask aimed,
                       FunctionRef<bool(const SceneObject&)> wanted);

}  // namespace game
