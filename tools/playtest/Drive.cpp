#include "playtest/Drive.h"

#include "engine/physics/Physics.h"
#include "engine/vehicle/VehicleControls.h"
#include "game/Layers.h"
#include "playtest/Fingers.h"

namespace playtest {
namespace {

constexpr float patience = 20.0F;  // seconds without a metre's progress
/// Pressed against something for so long, the car backs off for a moment, as a player would, before the game
/// puts it back on its track (which would only lead it to the same place).
constexpr float wedgedSeconds = 1.0F;
constexpr float backingSeconds = 2.0F;
constexpr float standing = 1.0F;  // km/h
/// Metres: the target is steered for from here on, and is reached when the bonnet is at it.
constexpr float finalStretch = 30.0F;
constexpr float bonnet = 2.7F;

constexpr float laneWidth = 0.5F;
constexpr int lanesToEachSide = 40;
constexpr float halfWidth = 1.5F;
constexpr float feelerRadius = 0.3F;
constexpr float feelerHeight = 0.65F;

constexpr float cruisingSpeed = 125.0F;  // km/h
constexpr float dodgingSpeed = 70.0F;
constexpr float blockedSpeed = 30.0F;

/// A finger that stays on one control for as long as it is told to.
struct Foot {
    void Hold(bool down) {
        if (!down) return finger.Lift();
        if (!finger.Position()) finger.Land(SpotOn(control.Object()));
    }

    Finger finger;
    const Control& control;
};

class Driver {
public:
    Driver(Session& session, const VehicleControls& controls)
        : physics(session.GetWorld().Use<Physics>()),
          vehicle(*controls.vehicle),
          left{{session, Finger::Role::steeringLeft}, *controls.left},
          right{{session, Finger::Role::steeringRight}, *controls.right},
          gas{{session, Finger::Role::accelerating}, *controls.gas},
          brake{{session, Finger::Role::braking}, *controls.brake} {}

    void FollowRoad() {
        const Vec3 here = vehicle.Object().Position();
        const float ahead = std::max(vehicle.Speed() * 0.22F, 12.0F);
        const float middle = MiddleOfRoad(here.z + ahead).value_or(here.x);
        const std::optional<float> lane = FreeLane(middle, ahead);
        const std::optional<float> later = MiddleOfRoad(here.z + 2 * ahead);
        const bool clear = lane && later &&
                           IsClear({middle, 0, here.z + ahead}, {*later, 0, here.z + 2 * ahead}) &&
                           std::abs(*lane - middle) < laneWidth;
        const float limit = lane ? dodgingSpeed : blockedSpeed;
        HeadFor({lane.value_or(middle), 0, here.z + ahead}, clear ? cruisingSpeed : limit);
    }

    /// Back, for one frame, swinging the nose round to the road's way, as it swings the other way from the
    /// wheels.
    void Reverse() {
        const SceneObject& car = vehicle.Object();
        const Vec3 seen = car.WorldPose().Unapply(car.Position() + axis::forward);
        const float error = std::atan2(seen.x, seen.z);
        constexpr float tolerance = glm::radians(5.0F);
        left.Hold(error > tolerance);
        right.Hold(error < -tolerance);
        gas.Hold(false);
        brake.Hold(true);
    }

    /// Whether the gas is held and the car stands all the same.
    bool Pressed() const { return gas.finger.Position() && std::abs(vehicle.Speed()) < standing; }

    void HeadFor(Vec3 point, float speed) {
        const SceneObject& car = vehicle.Object();
        const Vec3 seen = car.WorldPose().Unapply(point);
        // Where the nose will point in a moment, or it would swing from side to side.
        constexpr float foresight = 0.22F;
        constexpr float tolerance = glm::radians(0.7F);
        const float error = std::atan2(seen.x, seen.z) - car.Get<RigidBody>().Spin().y * foresight;
        left.Hold(error < -tolerance);
        right.Hold(error > tolerance);
        gas.Hold(vehicle.Speed() < speed);
        brake.Hold(vehicle.Speed() > speed * 1.1F);
    }

private:
    bool IsPaved(float x, float z) const {
        const std::optional<Hit> hit = physics.CastRay({x, 2, z}, -axis::up, 4, {game::layers::floors});
        return hit && hit->collider->HasTag("vCement");
    }

    std::optional<float> MiddleOfRoad(float z) const {
        Bounds paved;
        for (int lane = -lanesToEachSide; lane <= lanesToEachSide; ++lane) {
            const float x = vehicle.Object().Position().x + static_cast<float>(lane) * laneWidth;
            if (IsPaved(x, z)) paved.Include({x, 0, z});
        }
        return paved.IsEmpty() ? std::nullopt : std::optional(paved.Center().x);
    }

    bool IsClear(Vec3 from, Vec3 to) const {
        for (const float side : {-halfWidth, -halfWidth / 2, 0.0F, halfWidth / 2, halfWidth}) {
            const Vec3 start{from.x + side, feelerHeight, from.z};
            if (physics.CastSphere(start, feelerRadius, {to.x - from.x, 0, to.z - from.z},
                                   glm::distance(from, to), {game::layers::world, game::layers::items},
                                   TriggerVolumes::ignore))
                return false;
        }
        return true;
    }

    /// The x nearest to `middle` to which the way is free, and from which it goes on for a little.
    std::optional<float> FreeLane(float middle, float ahead) const {
        constexpr int mostLanes = 9;
        constexpr float onwards = 10.0F;
        const Vec3 here = vehicle.Object().Position();
        const float z = here.z + ahead;
        const float drift = MiddleOfRoad(z + onwards).value_or(middle) - middle;
        for (int lane = 0; lane <= mostLanes; ++lane) {
            for (const int side : {lane, -lane}) {
                const float x = middle + static_cast<float>(side) * laneWidth;
                if (IsClear(here + axis::forward * bonnet, {x, 0, z}) &&
                    IsClear({x, 0, z}, {x + drift, 0, z + onwards}))
                    return x;
            }
        }
        return std::nullopt;
    }

    Physics& physics;
    const Vehicle& vehicle;
    Foot left;
    Foot right;
    Foot gas;
    Foot brake;
};

}  // namespace

void Drive(Session& session, const std::string& target) {
    const World& world = session.GetWorld();
    const Ref<VehicleControls> controls = world.FindByType<VehicleControls>();
    if (!controls) throw Fault("expected the controls of a car, found none shown");
    const SceneObject& car = controls->vehicle->Object();
    Driver driver(session, *controls);

    Ref<SceneObject> goal;
    std::optional<Vec3> place;
    float farthest = car.Position().z;
    int pressed = 0;
    for (int idle = 0; idle < session.FramesIn(patience); ++idle) {
        if (!place) goal = world.FindByName(target);
        if (goal) place = goal->Position();
        const float z = car.Position().z;
        if (place && z > place->z - bonnet) return;
        if (!controls || !controls->IsLive())
            throw Fault("expected to drive, found the controls hidden at z = {:.0f}", z);
        if (z > farthest + 1) {
            farthest = z;
            idle = 0;
        }
        pressed = driver.Pressed() ? pressed + 1 : 0;
        if (pressed >= session.FramesIn(wedgedSeconds)) {
            for (int back = 0; back < session.FramesIn(backingSeconds); ++back) {
                driver.Reverse();
                session.RunFrames();
            }
            pressed = 0;
        }
        place&& z > place->z - finalStretch ? driver.HeadFor(*place, dodgingSpeed) : driver.FollowRoad();
        session.RunFrames();
    }
    throw Fault("expected to reach \"{}\", found the car stuck at z = {:.0f}", target, car.Position().z);
}

}  // namespace playtest
