#pragma once

#include "engine/world/Component.h"

namespace engine {

/// For the child of a rigid body that holds what is seen of it. The body moves in physics steps; this glides
/// between the last two, at most one step late. What follows it in a frame must come after it in the tree.
class SmoothFollower final : public Component {
public:
    static void Describe(Type<SmoothFollower>& type);
    void Validate() const override;

private:
    void OnStart() override { OnPhysicsStep(); }
    void OnPhysicsStep() override;
    void OnFrame() override;
    const Pose& Followed() const;

    // Before the last step.
    Vec3 from{0};
    Quat turnedFrom{1, 0, 0, 0};
};

}  // namespace engine
