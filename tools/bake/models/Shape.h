#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/geometry/Model.h"

namespace bake::models {

using namespace engine;

enum class Axis : std::uint8_t { x, y, z };

/// Whether a facet goes into the model, into its collision model, or into both.
enum class Role : std::uint8_t { seen, only, also };

struct Corner {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1};
    std::optional<Influence> influence;
};

/// One triangle of a model in the making. What is still unset may be set by a part further out.
struct Facet {
    Vec3 Center() const;
    /// Points out of the front, and is twice as long as the triangle is large.
    Vec3 Cross() const;
    Vec3 Normal() const;

    std::array<Corner, 3> corners;
    std::optional<std::string> material;
    std::optional<float> tile;  ///< Metres for one repeat of the texture.
    float crease = 0;           ///< Neighbours that differ by fewer degrees are shaded as one surface.
    float occlusion = 0;
    Role role = Role::seen;
    /// It closes a room of a floor plan, whose plan counts on the room's walls being whole.
    bool shuts = false;
    /// It marks out a room or a doorway of a floor plan, and is neither seen nor collided with.
    bool plan = false;
    bool colored = false;
    bool mapped = false;     ///< Its corners have their uv; the rest are mapped by where they end up.
    bool otherSide = false;  ///< It is a mirror image, for which left and right in `bones` change places.
    std::shared_ptr<const Node> bones;
    std::shared_ptr<const Node> rig;
};

/// Loose triangles. Corners at one position count as joined.
using Shape = std::vector<Facet>;
using Ring = std::vector<Vec3>;

/// Leaves out a triangle without area.
void AddTriangle(Shape& shape, Vec3 a, Vec3 b, Vec3 c);
void AddQuad(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// Fills a ring that is about flat, convex or not.
void AddPolygon(Shape& shape, const Ring& ring);
/// Joins two rings of equal length.
void AddBand(Shape& shape, const Ring& from, const Ring& to);
void Append(Shape& shape, const Shape& more);

/// The solid through `rings`, facing outward whichever way they run. Its ends are capped, unless the last
/// ring repeats the first.
Shape Skin(std::span<const Ring> rings);

void Flip(Shape& shape);
/// Fronts stay fronts under a mirroring scale.
void Move(Shape& shape, const Pose& pose);
/// Lays a shape that was built along y along `along`: its (x, z) become (x, y) for z, and (z, y) for x.
void LayAlong(Shape& shape, Axis along);

/// The facets that are drawn, and those that are collided with.
Shape Visible(Shape shape);
Shape Collided(const Shape& shape);
/// The facets of its floor plans.
Shape Planned(const Shape& shape);

Bounds Measure(const Shape& shape);
/// Of a closed shape; negative if it is inside out.
float Volume(const Shape& shape);

/// The same for positions that differ only by rounding.
using Joint = std::array<std::int64_t, 3>;
Joint JointAt(Vec3 position);

}  // namespace bake::models
