/*
 * Moves a camera a share of the way to its goal in each frame, from offsets measured once at the
 * start. The rotating mode keeps the offset in the car's own space and also turns towards a point
 * above the car; the sliding mode keeps world offsets and leaves the rotation alone.
 */
#include "game/Car/CarCamera.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace game {

void CarCamera::Describe(Type<CarCamera>& type) {
    type.FIELD(rotateCamera).FIELD(trackingSpeed).FIELD(carTransform).FIELD(offsetPosition);
    type.FIELD(offsetPositionY).FIELD(offsetPositionZ).FIELD(forwardDirection).FIELD(frameSeconds);
}

void CarCamera::OnStart() {
    if (rotateCamera) {
        offsetPosition = carTransform->WorldPose().Unapply(Object().Position());
        FindLookHeight();
    } else {
        offsetPositionY = carTransform->Position().y - Object().Position().y;
        offsetPositionZ = carTransform->Position().z - Object().Position().z;
    }
}

void CarCamera::FindLookHeight() {
    const Vec3 eye = Object().Position();
    // With a pitch of 30 the angle is 60; a run of 10 then gives a hypotenuse of about 11.55 and a
    // drop of about 5.77.
    const float angle = 90 - glm::mod(Object().Euler().x, 360.0F);
    const float run = carTransform->Position().z - eye.z;
    const float sine = std::sin(glm::radians(angle));
    // Straight down there is no triangle, and near level rounding may leave a square below 0.
    const float hypotenuse = sine != 0 ? run / sine : run;
    const float drop = std::sqrt(std::max(hypotenuse * hypotenuse - run * run, 0.0F));
    // Only the sign of the quaternion's x part matters here: positive counts as looking down.
    offsetPositionY = Object().Rotation().x > 0 ? eye.y - drop : eye.y + drop;

    Log("Unknown Angle = {}", angle);
    Log("Leg 1 Length = {}", run);
    Log("Sinus Unknown Angle = {}", sine);
    Log("Hypotenuse Length = {}", hypotenuse);
    Log("Leg 2 Length = {}", drop);
    Log("Offset Position Y = {}", offsetPositionY);
}

void CarCamera::OnFrame() {
    constexpr float newFrameWeight = 0.5F;
    const Clock& clock = GetWorld().clock;
    // The first frame has no average to blend with. Later, an average of 0.016 and a frame of
    // 0.032 give 0.024.
    frameSeconds =
        frameSeconds > 0 ? glm::mix(frameSeconds, clock.realDelta, newFrameWeight) : clock.realDelta;
    // The clamp keeps a long frame from overshooting the goal, and a scale of 0 holds the camera
    // still.
    const float share = std::clamp(trackingSpeed * frameSeconds * clock.scale, 0.0F, 1.0F);
    const Pose& car = carTransform->WorldPose();
    SceneObject& camera = Object();
    if (!rotateCamera) {
        // The x offset is 0, so the camera drifts into line with the car.
        offsetPosition = car.position - Vec3(0, offsetPositionY, offsetPositionZ);
        camera.SetPosition(glm::mix(camera.Position(), offsetPosition, share));
        return;
    }
    camera.SetPosition(glm::mix(camera.Position(), car.Apply(offsetPosition), share));
    forwardDirection = car.position + axis::up * offsetPositionY - camera.Position();
    // Without a rotation for this direction the camera keeps the one it has.
    if (const std::optional<Quat> goal = LookRotation(forwardDirection))
        camera.SetRotation(Blend(camera.Rotation(), *goal, share));
}

}  // namespace game
