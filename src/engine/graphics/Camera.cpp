/*
 * Projects world points to pixels for a perspective view, and keeps the camera in the graphics
 * service's list while it is enabled.
 */
#include "engine/graphics/Camera.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Graphics.h"
#include "engine/world/Screen.h"

namespace engine {
namespace {

constexpr float referenceAspect = 16.0F / 9.0F;
/// Keeps the projection of a point beside the camera finite.
constexpr float leastDepth = 0.0001F;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.FIELD(fieldOfView).FIELD(nearClip).FIELD(farClip).FIELD(background);
}

void Camera::Validate() const {
    if (fieldOfView <= 0 || fieldOfView >= 180) throw Fault("the field of view must lie between 0 and 180");
    if (nearClip <= 0 || farClip <= nearClip) throw Fault("nearClip must lie between 0 and farClip");
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = Use<Screen>().Size();
    const float aspect = screen.x / screen.y;
    // At 4:3 the factor is 16/9 over 4/3, or 1.33, so 60 degrees reach 0.577 x 1.33 = 0.77 upwards
    // and 1.03 to the right, as far to the right as at 16:9.
    const float up = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0F, referenceAspect / aspect);
    return {up * aspect, up};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A tiny depth of either sign becomes the positive limit, while the z returned below stays the
    // true one.
    const float depth = std::abs(seen.z) < leastDepth ? leastDepth : seen.z;
    return {(Vec2(seen) / (HalfExtent() * depth) + 1.0F) * 0.5F * Use<Screen>().Size(), seen.z};
}

void Camera::OnEnable() { Use<Graphics>().cameras.Add(*this); }
void Camera::OnDisable() { Use<Graphics>().cameras.Remove(*this); }

}  // namespace engine
