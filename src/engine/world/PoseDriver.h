#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Gives an object its local pose when that is asked for, so that a pose which nothing reads costs nothing.
/// The answer must not depend on when or how often it is asked. See `SceneObject::SetDriver`.
class PoseDriver {
public:
    virtual ~PoseDriver() = default;
    virtual Pose DrivenPose() const = 0;
};

}  // namespace engine
