/*
 * Works out world poses only when they are read. Setters write the local pose and mark the object
 * and all below it stale; `WorldPose` then rebuilds it from the parent's, which may rebuild in
 * turn. With a driver set, that rebuild also replaces the local pose by the driver's.
 */
#include "engine/world/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPose(const Pose& pose) {
    localPose = pose;
    MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPose.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // `SetRotation` uses the conjugate as the inverse, which holds only for unit quaternions.
    localPose.rotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localPose.scale = scale;
    MarkMoved();
}

const Pose& SceneObject::WorldPose() const {
    if (moved) {
        if (driver) localPose = driver->DrivenPose();
        worldPose = Parent() ? parent->WorldPose() * localPose : localPose;
        moved = false;
    }
    return worldPose;
}

void SceneObject::SetPosition(Vec3 position) {
    // With a parent moved 10 along x, neither turned nor scaled, a wanted x of 12 becomes a local
    // x of 2.
    SetLocalPosition(Parent() ? parent->WorldPose().Unapply(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point) {
    if (const std::optional<Quat> rotation = LookRotation(point - Position())) SetRotation(*rotation);
}

void SceneObject::SetDriver(const PoseDriver* next) {
    // Read while the old driver is still set, so that its latest pose is what remains.
    localPose = LocalPose();
    driver = next;
    MarkMoved();
}

void SceneObject::MarkMoved() {
    // If this one is stale, so is everything below. Components therefore hear only of the first
    // move until the pose is read again.
    if (moved) return;
    moved = true;
    TellChanged();
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::TellChanged() {
    for (const auto& component : components) {
        if (component->live && (component->interests & Component::objectChanges) != 0)
            component->OnObjectChanged();
    }
}

}  // namespace engine
