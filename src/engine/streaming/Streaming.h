#pragma once

#include <optional>
#include <utility>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/world/World.h"

namespace engine {

/// Spreads the loading of what comes near over the frames.
class Streaming final : public Service {
public:
    explicit Streaming(World& owner) : world(owner) {}

    /// Where the camera is, if there is one.
    std::optional<Vec3> Viewpoint() const {
        const Camera* camera = world.Use<Graphics>().cameras.Latest();
        return camera ? std::optional(camera->Object().Position()) : std::nullopt;
    }

    /// True for the first to ask in a frame, who may then load or make one thing.
    bool TakeTurn() { return std::exchange(lastTurn, world.clock.frame) != world.clock.frame; }

private:
    World& world;
    long long lastTurn = -1;
};

}  // namespace engine
