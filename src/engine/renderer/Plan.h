#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Model;
class Sight;

/// The rooms of a floor plan and the doorways between them, seen from above. Walls are shut but for their
/// doorways, so from inside a room the eye sees only into the rooms that lie in line with them. What is in
/// none of those is hidden whatever its distance, which spares the triangles of whole wings.
///
/// A doorway on the edge of one room only leads outside. From outside, the eye sees all that is not wholly
/// within the rooms of such a plan and below the tops of their walls, and of those only what lies in line
/// with the doorways: the inside of a building with its doors shut. From inside, a doorway to the outside
/// shows what an eye outside would see, and the rooms of its own building as seen from within.
class Plan {
public:
    /// Takes a model's rooms, each an upward quad over its area up to the middle of its walls, at their top,
    /// and its doorways, each an upright quad in the middle of its wall, where `pose` puts them. A plan that
    /// this cannot follow, such as one turned off the axes, makes the eye see everything.
    void Add(const Model& model, const Pose& pose);

    /// What can be seen from `eye` within `reach` metres. From outside every room, everything but the inside
    /// of what doorways to the outside lead into.
    Sight From(Vec3 eye, float reach) const;

    bool IsEmpty() const { return rooms.empty(); }

private:
    friend class Sight;

    /// Metres. Places in a plan are read to within this.
    static constexpr float tolerance = 0.01F;

    struct Room {
        Vec2 min;
        Vec2 max;   ///< On the map: x and z.
        float top;  ///< Of its walls, over which the eye sees from outside.
        std::vector<std::size_t> doorways;
    };

    static constexpr std::size_t outside = ~std::size_t{0};

    struct Doorway {
        Vec2 from;
        Vec2 to;
        std::array<std::size_t, 2> rooms;  ///< The second is `outside` for a doorway to the outside.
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

    /// What an eye outside every room sees.
    Sight LookIn(Vec3 eye, float reach) const;
    /// Follows the doorways of `from.room`. True if they show the outside.
    bool LookThrough(Sight& sight, const Region& from, std::vector<std::size_t>& passed, Vec2 eye,
                     float reach) const;
    /// The wedge beyond the doorway for an eye on the side of `nearSide`, that looks `within` a wedge
    /// already; none if the eye sees nothing through it.
    std::optional<std::vector<HalfPlane>> Beyond(const Doorway& doorway, Vec2 nearSide,
                                                 const std::vector<HalfPlane>& within, Vec2 eye,
                                                 float reach) const;

    std::vector<Room> rooms;
    std::vector<std::size_t> enclosed;  ///< The rooms of the plans that have doorways to the outside.
    std::vector<Doorway> doorways;
    bool understood = true;  ///< False once a model was not a plan that this can follow.
};

/// What an eye can see of a plan's rooms.
class Sight {
public:
    /// A room seen from outside: its area on the map, and the top of its walls.
    struct Walled {
        Vec2 min;
        Vec2 max;
        float top;
    };

    /// Sees everything.
    Sight() = default;

    /// False only if the box lies wholly where the walls hide it.
    bool Sees(const Bounds& box) const;

private:
    friend class Plan;

    bool everything = true;
    std::vector<Plan::Region> regions;
    /// From outside: those of `Plan::enclosed` whose walls are higher than the eye. What is not wholly within
    /// them and below their tops is seen.
    std::vector<Walled> enclosed;
};

}  // namespace engine
