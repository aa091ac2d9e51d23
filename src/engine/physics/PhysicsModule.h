#pragma once

namespace engine {

class World;

/// Adds `Physics`, the colliders, `RigidBody` and `CharacterController`.
void AddPhysics(World& world);

}  // namespace engine
