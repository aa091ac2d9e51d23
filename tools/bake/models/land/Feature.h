#pragma once

#include "bake/models/Curves.h"

namespace bake::models {

inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

/// The height that a list of [distance, height] gives at `distance`; level beyond its ends.
float HeightIn(const Outline& profile, float distance);
Outline ReadProfile(const Node& node);

/// A place as seen from the nearest point of a feature's spine.
struct Bearing {
    float distance = 0;
    float height = 0;  ///< Of the spine there.
    Vec2 onWay{0};     ///< Metres to the right of it, and along it.
};

/// Something that shapes the land: a way or a site, which level it and are open ground, or a mound.
struct Feature {
    enum class Kind : std::uint8_t { way, site, mound };

    explicit Feature(const Node& node);

    Bearing BearingOf(Vec2 place) const;
    /// Where the ground needs corners to take this feature's shape.
    Outline Corners(float spacing) const;

    std::string name;
    Kind kind = Kind::way;
    std::vector<Vec3> spine;
    Vec2 half{0};    ///< A site is a rectangle round its one point.
    float edge = 0;  ///< How far the open ground reaches from the spine.
    Outline profile;
    float blend = 0;  ///< Metres beyond the profile over which the land takes over again.
    Color color{1};
    std::optional<std::string> material;
    float tile = 1;
};

/// Points at equal steps of about `step` along `line`, from its first to its last.
Outline Pace(const Outline& line, float step);

}  // namespace bake::models
