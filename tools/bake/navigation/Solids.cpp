/*
 * Gathers the triangles that stand in the way of walkers or carry them. It builds the scene in a
 * world of its own, walks down its objects and turns each solid collider into triangles in world
 * space: boxes and round shapes as prisms, mesh colliders as their model. The triangles are plain
 * copies and outlive that world.
 */
#include "bake/navigation/Solids.h"

#include "bake/scenes/PartialScene.h"
#include "engine/assets/Assets.h"
#include "engine/geometry/Model.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"

namespace bake {
namespace {

constexpr int roundSides = 12;

/// An upright prism over an outline in x and z.
void AddPrism(std::span<const Vec2> outline, float height, const Pose& pose,
              std::vector<Triangle>& triangles) {
    // The outline lies round the origin and the prism reaches half its height up and down. The
    // index wraps, so the last side closes on corner 0.
    const auto corner = [&](std::size_t i, float end) {
        const Vec2 point = outline[i % outline.size()];
        return pose.Apply({point.x, end * height / 2, point.y});
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        triangles.push_back({corner(i, -1), corner(i, 1), corner(i + 1, 1)});
        triangles.push_back({corner(i, -1), corner(i + 1, 1), corner(i + 1, -1)});
        if (i < 2) continue;
        // Both ends are fans from corner 0, which needs a convex outline. A box gets 8 triangles
        // for its sides and 4 for its ends.
        for (const float end : {-1.0F, 1.0F})
            triangles.push_back({corner(0, end), corner(i - 1, end), corner(i, end)});
    }
}

void AddBox(Vec3 size, const Pose& pose, std::vector<Triangle>& triangles) {
    const Vec3 half = size / 2.0F;
    const std::array<Vec2, 4> outline{
        {{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}}};
    AddPrism(outline, size.y, pose, triangles);
}

/// As a cylinder, which is as good to walk round.
void AddRound(const Shape& shape, Pose pose, std::vector<Triangle>& triangles) {
    std::array<Vec2, roundSides> outline{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = glm::radians(360.0F * static_cast<float>(i) / roundSides);
        // The corners lie on the circle and the flat sides a little inside it, at 0.97 of the
        // radius with 12 sides.
        outline[i] = shape.radius * Vec2(std::cos(angle), std::sin(angle));
    }
    // The prism stands along y, so it is laid over first, before the object's own rotation
    // applies.
    if (shape.axis != Axis::y)
        pose.rotation *= FromEuler(shape.axis == Axis::x ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
    // At least as tall as it is wide, so a radius of 0.5 gives 1 m even if the height is less.
    AddPrism(outline, std::max(shape.height, 2 * shape.radius), pose, triangles);
}

void AddModel(const Model& model, const Pose& pose, std::vector<Triangle>& triangles) {
    for (const Mesh& mesh : model.meshes) {
        const auto corner = [&](std::size_t i) {
            return pose.Apply(mesh.vertices[mesh.indices[i]].position);
        };
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
}

void Add(const Collider& collider, std::vector<Triangle>& triangles) {
    if (!collider.Enabled() || collider.IsTrigger() || !game::layers::solid.Has(collider.Object().Layer()))
        return;
    const Pose& object = collider.Object().WorldPose();
    const Shape shape = collider.LocalShape().Scaled(object.scale);
    // No scale goes in here, as the shape has been scaled already and would be scaled twice. The
    // centre does go through the object's whole pose.
    const Pose pose{object.Apply(collider.Center()), object.rotation};
    if (shape.kind == Shape::Kind::box) {
        AddBox(shape.size, pose, triangles);
    } else if (shape.kind == Shape::Kind::mesh) {
        // For a mesh, the size of the shape serves as the scale of the model.
        AddModel(*shape.model, {pose.position, pose.rotation, shape.size}, triangles);
    } else {
        AddRound(shape, pose, triangles);
    }
}

void Visit(const SceneObject& object, std::vector<Triangle>& triangles) {
    // This leaves out the children too, since what hangs on a moving object moves with it.
    if (object.Find<NavigationObstacle>() || object.Find<NavigationAgent>() || object.Find<RigidBody>())
        return;
    for (const auto& component : object.Components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) Add(*collider, triangles);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Visit(*child, triangles);
    }
}

}  // namespace

std::vector<Triangle> GatherSolids(Job& job) {
    World world(0);
    world.services.Add<Assets>(world, job.BakedContent());
    // Component kinds are made known one by one. A new collider, or a new component that `Visit`
    // should heed, belongs here as well.
    world.classes.COMPONENT(BoxCollider).COMPONENT(SphereCollider).COMPONENT(CapsuleCollider);
    world.classes.COMPONENT(MeshCollider).COMPONENT(RigidBody);
    world.classes.COMPONENT(NavigationAgent).COMPONENT(NavigationObstacle);
    SceneObject root(world);
    BuildPartialScene(job.Address(), root);

    std::vector<Triangle> triangles;
    Visit(root, triangles);
    return triangles;
}

}  // namespace bake
