/*
 * Finds the bone that carries a collider, and widens a figure's reach to cover that collider in
 * any pose.
 */
#include "engine/physics/inner/Figure.h"

#include "engine/geometry/Model.h"

namespace engine::physics {
namespace {

/// Of the ball around its centre that holds it.
float RadiusOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::box) return glm::length(shape.size) / 2;
    if (!shape.model) return std::max(shape.radius, shape.height / 2);
    // Measured from the model's origin, so bounds from -1 to 3 count as 3 along that axis.
    return glm::length(glm::max(-shape.model->bounds.min, shape.model->bounds.max) * shape.size);
}

}  // namespace

void Figure::MakeRoomFor(const Proxy& member) {
    Pose fromJoint;
    // The driven object's own pose is left out. The walk needs a driver at or above the member to
    // end.
    for (const SceneObject* object = &member.collider.Object(); !object->Driver(); object = object->Parent())
        fromJoint = object->LocalPose() * fromJoint;
    const float extent = glm::length(fromJoint.Apply(member.collider.Center())) +
                         RadiusOf(member.collider.LocalShape().Scaled(fromJoint.scale));
    reach = std::max(reach, member.carrier->Bone().span + extent);
}

const Skeleton::Joint* CarrierOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // The nearest driver decides: if it is no bone, the answer is null, even with a bone
        // further up.
        if (above->Driver()) return dynamic_cast<const Skeleton::Joint*>(above->Driver());
    }
    return nullptr;
}

}  // namespace engine::physics
