/*
 * Ties each setting of the box, sphere and capsule to its getter and setter instead of the bare
 * field, so that a write goes through `Change` and reshapes the collider.
 */
#include "engine/physics/Colliders.h"

#include "engine/assets/Assets.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>().PROPERTY(size, Size, SetSize);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>().PROPERTY(radius, Radius, SetRadius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<Collider>().PROPERTY(radius, Radius, SetRadius).PROPERTY(height, Height, SetHeight);
    type.PROPERTY(along, Along, SetAlong);
}

}  // namespace engine
