#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Model;
class Sight;

/// The rooms of a floor plan and the doorways between them, seen from above. Walls are shut but for their
/// doorways, so from inside a room the eye sees only into the rooms that lie in line with them. What is in
/// none of those is hidden whatever its distance, which spares the triangles of whole wings.
class Plan {
public:
    /// Takes a model's rooms, each an upward quad over its area up to the middle of its walls, and its
    /// doorways, each an upright quad in the middle of its wall, where `pose` puts them. A plan turned off
    /// the axes is left out, and so sees everything.
    void Add(const Model& model, const Pose& pose);

    /// What can be seen from `eye` within `reach` metres. From outside every room, everything.
    Sight From(Vec3 eye, float reach) const;

    bool IsEmpty() const { return rooms.empty(); }

private:
    friend class Sight;

    struct Room {
        Vec2 min;
        Vec2 max;  ///< On the map: x and z.
        std::vector<std::size_t> doorways;
    };

    struct Doorway {
        Vec2 from;
        Vec2 to;
        std::array<std::size_t, 2> rooms;
    };

    /// Keeps the points `p` with `dot(normal, p) >= offset`.
    struct HalfPlane {
        Vec2 normal;
        float offset;
    };

    /// A room, or the part of it that lies within the wedge from the eye through the doorways on the way.
    struct Region {
        std::size_t room;
        Vec2 min;
        Vec2 max;
        std::vector<HalfPlane> within;
    };

    void LookThrough(Sight& sight, const Region& from, std::vector<std::size_t>& passed, Vec2 eye,
                     float reach) const;

    std::vector<Room> rooms;
    std::vector<Doorway> doorways;
    bool understood = true;  ///< False once a model was not a plan that this can follow.
};

/// What an eye can see of a plan's rooms.
class Sight {
public:
    /// Sees everything.
    Sight() = default;

    /// False only if the box lies wholly where the walls hide it.
    bool Sees(const Bounds& box) const;

private:
    friend class Plan;

    bool everything = true;
    std::vector<Plan::Region> regions;
};

}  // namespace engine
