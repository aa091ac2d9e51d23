#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

namespace physics {
struct Simulation;
}

/// Where a ray or a sweep first met a collider. Good for the callback that asked.
struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;  ///< Travelled from the origin.
};

enum class TriggerVolumes : std::uint8_t { hit, ignore };

/// `layer` meets each of `others`, and they meet it.
struct LayerMeeting {
    int layer;
    LayerMask others;
};

/// Steps the rigid bodies, tells of triggers, and answers questions about the colliders as they stand now.
class Physics final : public Service {
public:
    Physics();
    ~Physics() override;

    /// Which layers stop each other and set off each other's triggers; until this is called, all do.
    /// Call it before the first scene. Queries name their own layers and take no notice of it.
    void SetMeetings(std::span<const LayerMeeting> meetings);

    /// The nearest hit, passing over any collider that it starts in. `direction` need not be of length 1.
    std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                               TriggerVolumes volumes = TriggerVolumes::hit);
    std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers,
                                TriggerVolumes volumes = TriggerVolumes::hit);

    /// The first collider that a moving sphere touches, which may be one that it touches from the start.
    std::optional<Hit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                  TriggerVolumes volumes = TriggerVolumes::hit);

    /// Whether a solid touches the shape; trigger volumes do not count.
    bool OverlapsSphere(Vec3 center, float radius, LayerMask layers);
    /// `start` and `end` are the centres of its two caps.
    bool OverlapsCapsule(Vec3 start, Vec3 end, float radius, LayerMask layers);

    /// For the module's own components.
    physics::Simulation& Inner() const { return *simulation; }

private:
    void OnPhysicsStep() override;
    void OnSceneChange() override;

    std::unique_ptr<physics::Simulation> simulation;
};

}  // namespace engine
