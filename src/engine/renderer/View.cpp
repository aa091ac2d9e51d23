/*
 * Prepares what drawing needs of a camera in one frame: the fog's values, two matrices to clip
 * space, and the normals by which `Sees` culls boxes. The constructor derives all of it from the
 * camera and the environment. The eye's position is left out of the matrices, so a point must have
 * `eye` subtracted before they transform it.
 */
#include "engine/renderer/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/renderer/Gl.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// The clip distances of held things and of the sky's dome, in metres.
constexpr float closeNear = 0.01F;
constexpr float closeFar = 20.0F;

constexpr float heldDepth = 0.05F;

Mat4 Perspective(Vec2 halfExtent, float nearClip, float farClip) {
    const Vec2 corner = halfExtent * nearClip;
    return glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, nearClip, farClip);
}

}  // namespace

View::View(const Camera& camera, const Environment& environment)
    : eye(camera.Object().Position()),
      fogColor(environment.fogColor),
      fogScale(environment.fogDistance > 0 ? 1 / environment.fogDistance : 0),
      reach(environment.fogDistance > 0 ? std::min(environment.fogDistance, camera.farClip)
                                        : camera.farClip) {
    const Quat rotation = camera.Object().Rotation();
    const Vec2 half = camera.HalfExtent();
    // A point on the left side has x = -half.x * z, which makes its product with (1, 0, half.x)
    // zero. Only signs matter, so the normals are not scaled to unit length.
    inwards = {rotation * Vec3(1, 0, half.x), rotation * Vec3(-1, 0, half.x), rotation * Vec3(0, 1, half.y),
               rotation * Vec3(0, -1, half.y)};

    const Mat4 turn = glm::mat4_cast(glm::conjugate(rotation));
    worldToClip = Perspective(half, camera.nearClip, camera.farClip) * turn;
    closeToClip = Perspective(half, closeNear, closeFar) * turn;
}

bool View::Sees(const Bounds& box) const {
    if (box.IsEmpty() || DistanceTo(box, eye) > reach) return false;
    const Vec3 center = box.Center() - eye;
    const Vec3 half = box.Size() * 0.5F;
    return std::ranges::all_of(inwards, [&](Vec3 normal) {
        // The second term is how far the box reaches along the normal, so a box fails only when it
        // is wholly outside one side. One near a corner may pass though unseen.
        return glm::dot(center, normal) + glm::dot(half, glm::abs(normal)) >= 0;
    });
}

void View::Enter(Tier tier) {
    switch (tier) {
        case Tier::held: return glDepthRangef(0, heldDepth);
        case Tier::world: return glDepthRangef(heldDepth, 1);
        case Tier::sky: return glDepthRangef(1, 1);
    }
}

}  // namespace engine
