/*
 * Reads a way, a site or a mound, and answers how far a place lies from it and where the ground
 * needs points to follow its shape. Each kind comes down to a spine and a profile of heights by
 * distance, so most of the geometry is shared. A spine of one point is treated as the middle of a
 * rectangle, which for a mound has no size.
 */
#include "bake/models/land/Feature.h"

#include <algorithm>

namespace bake::models {
namespace {

std::vector<Vec3> ReadSpine(const Node& points, std::size_t fewest) {
    constexpr int piecesPerStretch = 6;
    std::vector<Vec3> spine;
    for (const Node& point : ReadList(points, fewest)) spine.push_back(ReadAs<Vec3>(point));
    return Spline(spine, piecesPerStretch);
}

// Gives shares of the full height, from 1 at the edge of the flat top to 0 at `radius`. Radius 10
// with a flat share of 0.5 starts at (5, 1), passes (7.5, 0.5) and ends at (10, 0). The share
// belongs between 0 and 1, or the distances would not rise.
Outline Dome(float radius, float flatShare) {
    constexpr int steps = 4;
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        profile.emplace_back(radius * glm::mix(flatShare, 1.0F, t), 1 - glm::smoothstep(0.0F, 1.0F, t));
    }
    return profile;
}

}  // namespace

// Needs at least one point, sorted by distance. For [0, 0] and [4, 2], a distance of 3 gives 1.5.
float HeightIn(const Outline& profile, float distance) {
    const auto next = std::ranges::find_if(profile, [&](Vec2 point) { return point.x > distance; });
    if (next == profile.begin()) return profile.front().y;
    if (next == profile.end()) return profile.back().y;
    const Vec2 before = *std::prev(next);
    // `next` lies beyond `distance` and `before` does not, so the divisor is above 0 even if the
    // profile repeats a distance.
    return glm::mix(before.y, next->y, (distance - before.x) / (next->x - before.x));
}

Outline ReadProfile(const Node& node) {
    Outline profile;
    for (const Node& point : ReadList(node, 1)) profile.push_back(ReadAs<Vec2>(point));
    if (!std::ranges::is_sorted(profile, {}, [](Vec2 point) { return point.x; }))
        node.Fail("list the nearest distance first");
    return profile;
}

Feature::Feature(const Node& node) : name(node.key) {
    if (const Node* mound = node.Find("mound")) {
        RequireKeys(node, {"mound", "radius", "flat"});
        kind = Kind::mound;
        spine = ReadSpine(*mound, 1);
        profile = Dome(ReadPositive(node.At("radius")), ValueOr(node, "flat", 0.0F));
        return;
    }
    if (const Node* site = node.Find("site")) {
        RequireKeys(node, {"site", "size", "profile", "blend", "color", "material", "tile"});
        kind = Kind::site;
        spine = {ReadAs<Vec3>(*site)};
        // `edge` stays 0 for a site, because its distance is already measured from the rectangle.
        half = ReadPair(node.At("size")) / 2.0F;
    } else {
        RequireKeys(node, {"way", "site", "mound", "width", "profile", "blend", "color", "material", "tile"});
        spine = ReadSpine(node.At("way"), 2);
        edge = ReadPositive(node.At("width")) / 2;
    }
    // Without a profile the ground is level with the spine out to `edge`, which therefore has to
    // be set by now.
    profile = node.Find("profile") ? ReadProfile(node.At("profile")) : Outline{{edge, 0}};
    blend = PositiveOr(node, "blend", 4);
    color = ValueOr(node, "color", color);
    material = Optional<std::string>(node, "material");
    tile = PositiveOr(node, "tile", tile);
}

Bearing Feature::BearingOf(Vec2 place) const {
    if (spine.size() == 1) {
        // Distance to the rectangle, and 0 anywhere inside. With `half` at (2, 1), a place (5, 5)
        // from the middle is (3, 4) outside, so 5 away.
        return {glm::length(glm::max(glm::abs(place - OnMap(spine[0])) - half, 0.0F)), spine[0].y};
    }
    Bearing nearest{std::numeric_limits<float>::max()};
    float travelled = 0;
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const Vec2 offset = place - OnMap(spine[i - 1]);
        const Vec2 stretch = OnMap(spine[i] - spine[i - 1]);
        // Keeps the divisions below finite where two spine points share a place on the map.
        const float length = std::max(glm::length(stretch), 0.0001F);
        const float ahead = glm::dot(offset, stretch) / length;
        const float share = glm::clamp(ahead / length, 0.0F, 1.0F);
        // `share` is held to the stretch but `ahead` is not, so the position along a way runs on
        // past its ends. For an offset of (3, 4) from a stretch of (0, 10), the distance is 3 and
        // `onWay` is 3 to the right and 4 along.
        if (const float distance = glm::distance(offset, stretch * share); distance < nearest.distance) {
            nearest = {distance,
                       glm::mix(spine[i - 1].y, spine[i].y, share),
                       {Cross(offset, stretch) / length, travelled + ahead}};
        }
        travelled += length;
    }
    return nearest;
}

Outline Feature::Corners(float spacing) const {
    Outline line;
    for (const Vec3 point : spine) line.push_back(OnMap(point));
    line = Pace(line, spacing);

    Outline corners;
    // One row of points for each profile distance, as the slope changes there.
    for (const Vec2 row : profile) {
        const float reach = row.x;
        Outline added;
        if (line.size() > 1) {
            added = Offset(line, reach, false);
            std::ranges::copy(Offset(line, -reach, false), std::back_inserter(added));
        } else if (kind == Kind::site) {
            const Vec2 far = half + reach;
            // Two sides are enough, since each point is also added mirrored through the middle.
            // They are pushed out but not lengthened, because lines of equal distance round off
            // the corners.
            for (const Outline& side :
                 {Outline{{-half.x, far.y}, {half.x, far.y}}, Outline{{far.x, -half.y}, {far.x, half.y}}}) {
                for (const Vec2 point : Pace(side, spacing))
                    added.insert(added.end(), {line[0] + point, line[0] - point});
            }
        } else {
            // Larger circles get more points: a reach of 10 at a spacing of 2 asks for 6 + 20 =
            // 26.
            for (const Vec2 point : Circle(reach, 6 + static_cast<int>(4 * reach / spacing)))
                added.push_back(line[0] + point);
        }
        corners.insert(corners.end(), added.begin(), added.end());
    }
    return corners;
}

Outline Pace(const Outline& line, float step) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    if (length == 0) return {line.front()};
    // Rounds to whole steps, at least one. A length of 10 with a step of 3 gives three steps of
    // 3.33, and so four points.
    const float steps = std::max(std::round(length / step), 1.0F);
    Outline points;
    float travelled = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float stretch = glm::distance(line[i - 1], line[i]);
        // Depends on the number of points so far, so each push moves it on. It never falls behind
        // `travelled`, so a stretch of no length is passed over without dividing by it.
        const auto next = [&] { return static_cast<float>(points.size()) * length / steps; };
        while (static_cast<float>(points.size()) < steps && next() < travelled + stretch) {
            points.push_back(glm::mix(line[i - 1], line[i], (next() - travelled) / stretch));
        }
        travelled += stretch;
    }
    // Added as it is, so that rounding cannot make the line miss its end.
    points.push_back(line.back());
    return points;
}

}  // namespace bake::models
