/*
 * Turns a shape's measurements into a Bullet shape. Boxes, spheres and capsules are made afresh at
 * each call, while a mesh gets a thin scaled wrapper around a search tree that is shared by every
 * collider of the same model. Each wrapper owns a share of its tree, so dropping the tree from the
 * map never pulls it from under a collider.
 */
#include "engine/physics/inner/Forms.h"

#include <btBulletCollisionCommon.h>

#include "engine/geometry/Model.h"
#include "engine/physics/inner/Convert.h"

namespace engine::physics {
namespace {

/// Bullet rounds the edges of a box by its margin.
constexpr float boxMargin = 0.001F;

Form MakeBox(const Shape& shape) {
    auto box = std::make_shared<btBoxShape>(ToBullet(shape.size / 2.0F));
    // Bullet may already have given a thin box a smaller margin, which must not grow again.
    box->setMargin(std::min(boxMargin, box->getMargin()));
    return box;
}

Form MakeCapsule(const Shape& shape) {
    // Bullet wants the distance between the cap centres, not the full height: height 1.8 and
    // radius 0.3 give 1.2. A capsule lower than it is wide gets 0 and is a sphere.
    const float core = 2 * HalfCore(shape);
    if (shape.axis == Axis::x) return std::make_shared<btCapsuleShapeX>(shape.radius, core);
    if (shape.axis == Axis::z) return std::make_shared<btCapsuleShapeZ>(shape.radius, core);
    return std::make_shared<btCapsuleShape>(shape.radius, core);
}

}  // namespace

struct Forms::TriangleTree {
    explicit TriangleTree(const Model& model) {
        for (const Mesh& mesh : model.meshes) {
            const std::size_t first = corners.size();
            for (const Vertex& vertex : mesh.vertices) corners.push_back(vertex.position);
            // Each mesh counts its vertices from 0. After a mesh of 4 vertices, index 2 of the
            // next becomes 6.
            for (const std::uint32_t index : mesh.indices) indices.push_back(static_cast<int>(first + index));
        }
        // Bullet keeps these pointers and copies nothing, so both vectors must stay unchanged from
        // here on. There must be at least one vertex.
        triangles.emplace(static_cast<int>(indices.size() / 3), indices.data(), int{3 * sizeof(int)},
                          static_cast<int>(corners.size()), &corners.front().x, int{sizeof(Vec3)});
        // Left to itself, Bullet would go through all the triangles six times to find these.
        const Bounds bounds = model.Measure();
        // Must come before the shape is made, as its constructor reads the box and builds the
        // tree.
        triangles->setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
        shape.emplace(&*triangles, true);
    }

    // Declared in order of dependence, so that the shape goes first on destruction and the arrays
    // last.
    std::vector<Vec3> corners;
    std::vector<int> indices;
    std::optional<btTriangleIndexVertexArray> triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

Form Forms::Make(const Shape& shape) {
    switch (shape.kind) {
        case Shape::Kind::box: return MakeBox(shape);
        case Shape::Kind::sphere: return std::make_shared<btSphereShape>(shape.radius);
        case Shape::Kind::capsule: return MakeCapsule(shape);
        case Shape::Kind::mesh: return MakeMesh(shape);
    }
    return nullptr;
}

Form Forms::MakeMesh(const Shape& shape) {
    if (!shape.model || shape.model->TriangleCount() == 0) return nullptr;
    // Models that were streamed in may have gone since.
    std::erase_if(trees, [](const auto& entry) { return entry.first.use_count() == 1; });
    std::shared_ptr<TriangleTree>& tree = trees[shape.model];
    if (!tree) tree = std::make_shared<TriangleTree>(*shape.model);

    struct ScaledTree : btScaledBvhTriangleMeshShape {
        // The base is initialised before `kept`, so `shared` is still full when its tree is taken.
        ScaledTree(std::shared_ptr<TriangleTree> shared, Vec3 scale)
            : btScaledBvhTriangleMeshShape(&*shared->shape, ToBullet(scale)), kept(std::move(shared)) {}

        std::shared_ptr<TriangleTree> kept;
    };
    return std::make_shared<ScaledTree>(tree, shape.size);
}

}  // namespace engine::physics
