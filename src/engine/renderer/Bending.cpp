/*
 * Gives boxes and matrices for a skinned model from the bones of its skeleton. Joint i of the
 * model goes with bone i throughout, so both lists must agree in order and length.
 */
#include "engine/renderer/Bending.h"

namespace engine {

Bounds RoughBounds(const Model& model, const Skeleton& skeleton) {
    float reach = 0;
    for (std::size_t i = 0; i < model.joints.size(); ++i)
        reach = std::max(reach, skeleton.GetRig()->bones[i].span + model.joints[i].reach);
    return skeleton.Around(reach);
}

Bounds BentBounds(const Model& model, const Skeleton& skeleton) {
    Bounds box;
    const std::span<const Pose> poses = skeleton.Poses();
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose bone = skeleton.Object().WorldPose() * poses[i];
        const Vec3 scale = glm::abs(bone.scale);
        // The largest axis serves all three, as a turned bone may point its longest side anywhere:
        // scale (1, -2, 1) with a reach of 0.5 gives 1.
        const float radius = model.joints[i].reach * std::max({scale.x, scale.y, scale.z});
        box.Include(bone.position - radius);
        box.Include(bone.position + radius);
    }
    return box;
}

std::vector<Vec4> BoneRows(const Model& model, const Skeleton& skeleton) {
    const std::span<const Pose> poses = skeleton.Poses();
    std::vector<Vec4> rows;
    rows.reserve(3 * poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // Transposed because GLM indexes a matrix by columns. The fourth row would be 0, 0, 0, 1,
        // so it is left out.
        const Mat4 matrix = glm::transpose((poses[i] * Pose{-model.joints[i].at}).Matrix());
        rows.insert(rows.end(), {matrix[0], matrix[1], matrix[2]});
    }
    return rows;
}

}  // namespace engine
