#include "engine/physics/inner/Ragdoll.h"

#include <algorithm>

namespace engine::physics {
namespace {

/// Metres a second, against the whole body. A faster limb would tear its joints open, and a
/// leg would be swept from under a body that then falls where it stood.
constexpr float fastestLimb = 3;
/// It sleeps once its centre has stayed within this for two seconds. Limbs would twitch for much longer.
constexpr float restingShift = 0.05F;
/// Bullet tells the three angles apart only while the one about y stays under a right angle.
constexpr float mostTwist = glm::radians(80.0F);

/// Bones at rest have the same axes, so the joint's are those of either body.
btTransform PivotIn(const btRigidBody& body, Vec3 pivot) {
    return btTransform(btQuaternion::getIdentity(),
                       body.getCenterOfMassTransform().invXform(ToBullet(pivot)));
}

std::unique_ptr<btGeneric6DofSpring2Constraint> MakeJoint(Motion& limb, Motion& above) {
    const Vec3 pivot = limb.Object().Position();
    // With the limb first, Bullet's angles are the limb's turns against the body above it.
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        limb.Body(), above.Body(), PivotIn(limb.Body(), pivot), PivotIn(above.Body(), pivot), RO_XYZ);

    // A clip may have left the limb beyond its limits, from where it must not snap back.
    const Vec3 now(joint->getAngle(0), joint->getAngle(1), joint->getAngle(2));
    Vec3 least = glm::min(glm::radians(limb.Joint()->Bone().leastTurn), now);
    Vec3 most = glm::max(glm::radians(limb.Joint()->Bone().mostTurn), now);
    least.y = std::clamp(least.y, -mostTwist, mostTwist);
    most.y = std::clamp(most.y, -mostTwist, mostTwist);
    joint->setAngularLowerLimit(ToBullet(least));
    joint->setAngularUpperLimit(ToBullet(most));
    return joint;
}

}  // namespace

void Ragdoll::Add(Motion& limb) {
    Unjoin();
    limbs.push_back(&limb);
}

void Ragdoll::Remove(Motion& limb) {
    Unjoin();
    std::erase(limbs, &limb);
}

void Ragdoll::BeforeStep() {
    if (!std::exchange(joined, true)) Join();
    if (std::ranges::all_of(limbs, &Motion::IsAsleep)) return;
    ShareBlows();
    StayAwakeIfMoving();
}

void Ragdoll::Join() {
    for (Motion* limb : limbs) {
        if (Motion* above = LimbAbove(*limb))
            world.addConstraint(joints.emplace_back(MakeJoint(*limb, *above)).get(), true);
    }
}

void Ragdoll::Unjoin() {
    for (const auto& joint : joints) world.removeConstraint(joint.get());
    joints.clear();
    joined = false;
}

Motion* Ragdoll::LimbAbove(const Motion& limb) const {
    for (auto bone = limb.Joint()->Bone().parent; bone; bone = skeleton.GetRig()->bones[*bone].parent) {
        const auto found =
            std::ranges::find(limbs, *bone, [](const Motion* each) { return each->Joint()->Number(); });
        if (found != limbs.end()) return *found;
    }
    return nullptr;
}

/// What a struck limb cannot take goes to the whole body, which so keeps all of the push.
void Ragdoll::ShareBlows() {
    const btVector3 whole = Mean(&btRigidBody::getLinearVelocity);
    btVector3 spare(0, 0, 0);
    for (Motion* limb : limbs) {
        btRigidBody& body = limb->Body();
        const btVector3 own = body.getLinearVelocity() - whole;
        if (own.length() <= fastestLimb) continue;
        const btVector3 excess = own * (1 - fastestLimb / own.length());
        body.setLinearVelocity(body.getLinearVelocity() - excess);
        spare += excess * body.getMass() / Mass();
    }
    for (Motion* limb : limbs) limb->Body().setLinearVelocity(limb->Body().getLinearVelocity() + spare);
}

void Ragdoll::StayAwakeIfMoving() {
    const btVector3 center = Mean(&btRigidBody::getCenterOfMassPosition);
    if (center.distance(restingPlace) < restingShift) return;
    restingPlace = center;
    for (Motion* limb : limbs) limb->Wake();
}

btVector3 Ragdoll::Mean(const btVector3& (btRigidBody::*of)() const) const {
    btVector3 sum(0, 0, 0);
    for (Motion* limb : limbs) sum += (limb->Body().*of)() * limb->Body().getMass();
    return sum / Mass();
}

float Ragdoll::Mass() const {
    float mass = 0;
    for (Motion* limb : limbs) mass += limb->Body().getMass();
    return mass;
}

}  // namespace engine::physics
