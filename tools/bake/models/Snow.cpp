/*
 * Sorts the facets of a shape into those that hold snow and those that stay bare, then lifts the
 * snowy ones, walls in their open edges and paints the lot. The shelter test looks at the shape as
 * it came in, so it is set up before any facet is moved out. Afterwards the bare facets come first
 * and the snow follows them.
 */
#include "bake/models/Snow.h"

#include <set>

#include "bake/models/Occlusion.h"

namespace bake::models {
namespace {

struct Snow {
    static void Describe(Type<Snow>& type) {
        type.FIELD(depth).FIELD(slope).FIELD(color).FIELD(material).FIELD(tile);
    }

    float depth = 0;   ///< 0 only whitens the faces, and costs no triangles.
    float slope = 50;  ///< The steepest that it stays on.
    Color color{0.92F, 0.95F, 1, 1};
    std::string material;
    float tile = 2;
};

/// Lifts `cover` and closes the gap along its rim.
void Heap(Shape& cover, float depth) {
    // Edges keep their direction. Neighbouring facets run along a shared edge in opposite
    // directions, so an edge whose reverse is missing lies on the rim.
    std::set<std::pair<Joint, Joint>> edges;
    for (const Facet& facet : cover) {
        for (std::size_t i = 0; i < 3; ++i) {
            edges.emplace(JointAt(facet.corners[i].position), JointAt(facet.corners[(i + 1) % 3].position));
        }
    }
    const Vec3 lift = axis::up * depth;
    Shape rim;
    for (const Facet& facet : cover) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 a = facet.corners[i].position;
            const Vec3 b = facet.corners[(i + 1) % 3].position;
            if (!edges.contains({JointAt(b), JointAt(a)})) AddQuad(rim, a, b, b + lift, a + lift);
        }
    }
    // The rim quads stand on the unlifted corners, so they are gathered before this move. Once
    // joined to `cover`, they get painted with it.
    Move(cover, {lift});
    Append(cover, rim);
}

}  // namespace

void AddSnow(Shape& shape, const Node& settings) {
    const Snow snow = settings.IsScalar() ? Snow{.depth = ReadAs<float>(settings)} : ReadAs<Snow>(settings);
    const Blockers roofs(Visible(shape));
    Shape bare;
    Shape cover;
    for (Facet& facet : shape) {
        // With the default slope, a facet needs a normal whose y is at least cos 50, about 0.643.
        const bool settles = facet.role != Role::only && !facet.plan &&
                             facet.Normal().y >= std::cos(glm::radians(snow.slope)) &&
                             !roofs.Block(facet.Center() + axis::up * 0.002F, axis::up, 100);
        (settles ? cover : bare).push_back(std::move(facet));
    }
    if (snow.depth > 0) Heap(cover, snow.depth);
    for (Facet& facet : cover) {
        for (Corner& corner : facet.corners) corner.color = snow.color;
        facet.colored = true;
        facet.material = snow.material;
        facet.tile = snow.tile;
        facet.mapped = false;
    }
    shape = std::move(bare);
    Append(shape, cover);
}

}  // namespace bake::models
