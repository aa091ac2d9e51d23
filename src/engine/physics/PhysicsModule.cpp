/*
 * Registers the physics service with a world's services, and the component classes of the module
 * with its classes. A new component of the module needs an entry of its own in these chains.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/assets/Assets.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SmoothFollower.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

void AddPhysics(World& world) {
    world.services.Add<Physics>();
    world.classes.COMPONENT(BoxCollider).COMPONENT(SphereCollider).COMPONENT(CapsuleCollider);
    world.classes.COMPONENT(MeshCollider).COMPONENT(CharacterController).COMPONENT(RigidBody);
    world.classes.COMPONENT(WheelCollider).COMPONENT(SmoothFollower);
}

}  // namespace engine
