#pragma once

#include <array>

#include "engine/physics/Physics.h"
#include "engine/world/SceneObject.h"

namespace engine::physics {

/// Which layers take notice of which.
class Meetings {
public:
    Meetings() { met.fill(LayerMask::All()); }

    explicit Meetings(std::span<const LayerMeeting> meetings) : sociable() {
        for (const LayerMeeting& meeting : meetings) {
            meeting.others.ForEach([&](int other) {
                Join(meeting.layer, other);
                Join(other, meeting.layer);
            });
        }
    }

    LayerMask Of(int layer) const { return met[static_cast<std::size_t>(layer)]; }

    /// The layers that meet any. The rest are only ever looked at by queries.
    LayerMask Sociable() const { return sociable; }

private:
    void Join(int layer, int other) {
        met.at(static_cast<std::size_t>(layer)).Add(other);
        sociable.Add(layer);
    }

    std::array<LayerMask, SceneObject::layerCount> met;
    LayerMask sociable = LayerMask::All();
};

}  // namespace engine::physics
