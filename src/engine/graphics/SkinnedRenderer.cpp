/*
 * Ties a mesh renderer to the skeleton that bends its model. `Validate` refuses a wrong setup with
 * a reason, while `BendingSkeleton` answers null instead of throwing.
 */
#include "engine/graphics/SkinnedRenderer.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"

namespace engine {

void SkinnedRenderer::Describe(Type<SkinnedRenderer>& type) { type.Extends<MeshRenderer>(); }

void SkinnedRenderer::Validate() const {
    MeshRenderer::Validate();
    if (IsStatic()) throw Fault("a skinned renderer cannot be static");
    const Skeleton* skeleton = Skeleton::Above(Object());
    if (!skeleton) throw Fault("a skinned renderer needs a Skeleton on or above its object");
    // Joints and bones are paired by position, so the names must agree in number and order.
    if (GetModel() && !std::ranges::equal(GetModel()->joints, skeleton->GetRig()->bones, {},
                                          &Model::Joint::name, &Rig::Bone::name)) {
        throw Fault("\"{}\" needs `rig: {}`", GetModel().Address(), skeleton->GetRig().Address());
    }
}

const Skeleton* SkinnedRenderer::BendingSkeleton() const {
    const Skeleton* skeleton = Skeleton::Above(Object());
    // Only the counts are compared here; the names are left to `Validate`.
    const bool fits = skeleton && skeleton->GetRig() && GetModel() &&
                      GetModel()->joints.size() == skeleton->GetRig()->bones.size();
    return fits ? skeleton : nullptr;
}

}  // namespace engine
