#include "engine/physics/inner/Motion.h"

#include "engine/world/Clock.h"

namespace engine::physics {
namespace {

constexpr Vec3 gravity{0, -9.81F, 0};

/// A body that stays within these for two seconds falls asleep. Bullet would judge by speed, and so let a
/// small thing tremble for ever.
constexpr float restingShift = 0.02F;
constexpr float restingTurn = glm::radians(20.0F);

/// Metres. It stops a thin thing from rolling down every slope.
constexpr float rollingResistance = 0.01F;
/// A box has its edges rounded by this share of its thinnest side, which steadies its contacts.
constexpr float roundedShare = 0.25F;
constexpr float mostRounding = 0.02F;

/// Small things turn as if they were this wide, or each contact would set them spinning.
constexpr float leastInertWidth = 0.2F;

/// The limbs of a ragdoll are sluggish, or their joints would make them thrash.
constexpr float limbInertia = 4;
constexpr float limbDamping = 0.05F;
constexpr float limbSpinDamping = 0.85F;

float Least(Vec3 size) { return std::min({size.x, size.y, size.z}); }

struct Part {
    Form form;
    btTransform place;  ///< From the body's object.
    float friction;
};

std::vector<Part> PartsOf(RigidBody& owner, Forms& forms) {
    const btTransform toBody = PlaceAt(owner.Object().Position(), owner.Object().Rotation()).inverse();
    std::vector<Part> parts;
    for (const Collider* collider : owner.Object().FindAllInTree<Collider>()) {
        if (!collider->IsLive() || collider->IsTrigger() || collider->Body() != &owner) continue;
        const Pose& pose = collider->Object().WorldPose();
        const Shape shape = collider->LocalShape().Scaled(pose.scale);
        if (shape.kind == Shape::Kind::mesh) continue;
        const Form form = forms.Make(shape);
        if (shape.kind == Shape::Kind::box)
            form->setMargin(std::min(Least(shape.size) * roundedShare, mostRounding));
        parts.push_back(
            {form, toBody * PlaceAt(pose.Apply(collider->Center()), pose.rotation), collider->Friction()});
    }
    return parts;
}

/// Of a solid box.
Vec3 InertiaOf(float mass, Vec3 size) {
    const Vec3 square = glm::max(size * size, leastInertWidth * leastInertWidth);
    return mass / 12 * (square.x + square.y + square.z - square);
}

}  // namespace

Motion::Motion(RigidBody& component, btDynamicsWorld& dynamicsWorld)
    : owner(component), world(dynamicsWorld), joint(Skeleton::Joint::Of(owner.Object())) {
    for (const SceneObject* above = owner.Object().Parent(); above; above = above->Parent()) ++depth;
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    body.setRollingFriction(joint ? 0 : rollingResistance);
    body.setUserIndex(owner.Object().Layer());
    if (joint) body.setDamping(limbDamping, limbSpinDamping);
}

Motion::~Motion() {
    if (body.isInWorld()) world.removeRigidBody(&body);
}

void Motion::MarkDisplaced() {
    displaced = true;
    if (joint) joint->Follow();
}

void Motion::WakeIfNear(const btCollisionObject& other) {
    const btBroadphaseProxy* own = body.getBroadphaseHandle();
    const btBroadphaseProxy* theirs = other.getBroadphaseHandle();
    if (own && TestAabbAgainstAabb2(own->m_aabbMin, own->m_aabbMax, theirs->m_aabbMin, theirs->m_aabbMax))
        Wake();
}

void Motion::Rebuild(Forms& forms) {
    if (body.isInWorld()) world.removeRigidBody(&body);

    const std::vector<Part> found = PartsOf(owner, forms);
    Bounds whole;
    for (const Part& part : found) {
        const Bounds bounds = BoundsOf(*part.form, part.place);
        whole.Include(bounds.min);
        whole.Include(bounds.max);
    }
    if (found.empty()) whole.Include(Vec3(0));
    const Vec3 size = whole.Size();
    massCenter = whole.Center();
    thickness = Least(size);
    scale = owner.Object().WorldPose().scale;

    compound = std::make_unique<btCompoundShape>(false);
    parts.clear();
    for (const Part& part : found) {
        compound->addChildShape(PlaceAt(-massCenter) * part.place, parts.emplace_back(part.form).get());
        body.setFriction(part.friction);
    }
    body.setCollisionShape(compound.get());
    body.setMassProps(owner.mass, ToBullet(InertiaOf(owner.mass, size) * (joint ? limbInertia : 1)));
    body.setUserIndex(owner.Object().Layer());
    suspension = Suspension::Of(owner, body, massCenter);
}

void Motion::BeforeStep(ColliderIndex& colliders, LayerMask ground) {
    stepped = !IsAsleep();
    if (!stepped) return;

    if (reshaped || displaced) {
        const Pose& pose = owner.Object().WorldPose();
        if (reshaped || pose.scale != scale || owner.Object().Layer() != Layer()) Rebuild(colliders.forms);
        body.setCenterOfMassTransform(PlaceAt(pose.position + pose.rotation * massCenter, pose.rotation));
        if (!body.isInWorld()) world.addRigidBody(&body);
        reshaped = displaced = false;
        Wake();
    }
    stepStart = FromBullet(body.getCenterOfMassPosition());
    body.setGravity(ToBullet(owner.gravity ? gravity : Vec3(0)));
    body.setAngularFactor(owner.upright ? 0.0F : 1.0F);
    body.setLinearVelocity(ToBullet(owner.velocity / (1 + owner.drag * Clock::physicsStep)));
    body.setAngularVelocity(ToBullet(owner.spin / (1 + owner.spinDrag * Clock::physicsStep)));
    if (suspension) suspension->Push(colliders, ground);
}

void Motion::StopAtSurfaces(ColliderIndex& colliders, LayerMask ground) {
    const Vec3 travel = FromBullet(body.getCenterOfMassPosition()) - stepStart;
    const Course course{Direction(travel), glm::length(travel)};
    if (parts.empty() || course.direction == Vec3(0)) return;
    const std::optional<Hit> hit =
        colliders.Pierce(stepStart, course, {.solids = ground, .exceptSimulated = true});
    if (!hit) return;

    // Left a little way in, so that the next step finds the contact.
    const btVector3 normal = ToBullet(hit->normal);
    body.setCenterOfMassTransform(
        btTransform(body.getOrientation(), ToBullet(hit->point) + normal * (thickness * 0.45F)));
    body.setLinearVelocity(body.getLinearVelocity() -
                           normal * std::min(normal.dot(body.getLinearVelocity()), 0.0F));
}

void Motion::StayAwakeIfMoving() {
    const btTransform& place = body.getCenterOfMassTransform();
    if (place.getOrigin().distance(restingPlace.getOrigin()) < restingShift &&
        std::abs(place.getRotation().dot(restingPlace.getRotation())) > std::cos(restingTurn / 2))
        return;
    restingPlace = place;
    Wake();
}

void Motion::AfterStep(ColliderIndex& colliders, LayerMask ground) {
    // A sleeper is displaced when a body above it in the tree has moved, and must then be put back.
    if (!stepped && IsAsleep()) return;
    if (stepped) StopAtSurfaces(colliders, ground);
    if (!joint) StayAwakeIfMoving();  // A ragdoll is judged as a whole.

    SceneObject& object = owner.Object();
    const Quat rotation = FromBullet(body.getOrientation());
    object.SetRotation(rotation);
    object.SetPosition(FromBullet(body.getCenterOfMassPosition()) - rotation * massCenter);
    object.WorldPose();  // Only a pose that has been read reports its next change.
    displaced = false;
    owner.velocity = FromBullet(body.getLinearVelocity());
    owner.spin = FromBullet(body.getAngularVelocity());
}

}  // namespace engine::physics
