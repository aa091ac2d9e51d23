#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/geometry/Model.h"

// A skinned model on a skeleton with as many bones as it has joints.

namespace engine {

/// A box in the world that holds the model in any pose, and costs no posing.
Bounds RoughBounds(const Model& model, const Skeleton& skeleton);
/// One that holds it as it stands.
Bounds BentBounds(const Model& model, const Skeleton& skeleton);

/// For each bone, the three rows of the matrix that takes a vertex from rest to its pose.
std::vector<Vec4> BoneRows(const Model& model, const Skeleton& skeleton);

}  // namespace engine
