/*
 * Ties a collider to a model and rejects a missing model or a solid mesh under a falling body.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/Assets.h"
#include "engine/geometry/Model.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>().PROPERTY(model, GetModel, SetModel);
}

void MeshCollider::Validate() const {
    if (!model) throw Fault("a MeshCollider needs a 'model'");
    // `Body` also looks at parents, so a body further up counts too.
    if (Body() && !Body()->IsKinematic() && !IsTrigger())
        throw Fault("a MeshCollider cannot fall with a RigidBody: use boxes, spheres and capsules");
}

}  // namespace engine
