#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <map>
#include <memory>

#include "engine/physics/Shape.h"

namespace engine::physics {

/// A shape as Bullet knows it. A collider that changes gets a new one.
using Form = std::shared_ptr<btCollisionShape>;

/// Makes forms, and builds the search tree of each model once in a scene.
class Forms {
public:
    /// None for a mesh without triangles.
    Form Make(const Shape& shape);
    void ForgetModels() { trees.clear(); }

private:
    struct TriangleTree;

    Form MakeMesh(const Shape& shape);

    std::map<std::shared_ptr<const Model>, std::shared_ptr<TriangleTree>> trees;
};

/// Half the distance between the centres of a capsule's caps.
inline float HalfCore(const Shape& capsule) { return std::max(capsule.height / 2 - capsule.radius, 0.0F); }

}  // namespace engine::physics
