/*
 * Turns a list of facets into indexed meshes, one for each material name. Occlusion goes into the
 * corner colours first; then the smoother gathers the normals of smooth facets by place, and each
 * corner goes to its material's welder with the normal found there. Positions must not change once
 * the smoother is built, since it looks corners up by them.
 */
#include "bake/models/Finish.h"

#include <map>

#include "bake/models/Mapping.h"
#include "bake/models/Occlusion.h"

namespace bake::models {
namespace {

/// Shades each corner by the facets that meet there and differ little enough from its own.
class Smoother {
public:
    explicit Smoother(const Shape& shape) {
        for (const Facet& facet : shape) {
            if (facet.crease <= 0) continue;
            for (std::size_t i = 0; i < 3; ++i) {
                const Vec3 corner = facet.corners[i].position;
                const float cosine = glm::dot(Direction(facet.corners[(i + 1) % 3].position - corner),
                                              Direction(facet.corners[(i + 2) % 3].position - corner));
                // Weighting by the angle at the corner makes a flat side count the same however it
                // is cut into triangles. The clamp is there because rounding can push the cosine
                // just past 1, where acos yields NaN.
                meetings[JointAt(corner)].push_back(
                    {facet.Normal(), std::acos(glm::clamp(cosine, -1.0F, 1.0F))});
            }
        }
    }

    Vec3 NormalAt(const Facet& facet, Vec3 corner) const {
        const Vec3 own = facet.Normal();
        if (facet.crease <= 0) return own;
        // Wider angles have smaller cosines, hence the `>=` below. A crease of 80 gives a limit of
        // about 0.17, so facets at a square edge, whose dot product is 0, stay apart.
        const float least = std::cos(glm::radians(facet.crease));
        Vec3 sum{0};
        for (const Wedge& wedge : meetings.at(JointAt(corner))) {
            if (glm::dot(wedge.normal, own) >= least) sum += wedge.normal * wedge.angle;
        }
        return Direction(sum) == Vec3(0) ? own : Direction(sum);
    }

private:
    struct Wedge {
        Vec3 normal;
        float angle;
    };

    std::map<Joint, std::vector<Wedge>> meetings;
};

/// Builds a mesh in which corners that look the same share a vertex.
class Welder {
public:
    void Add(const Vertex& vertex, const std::optional<Influence>& influence) {
        constexpr float coarse = 0.05F;
        const Influence bones = influence.value_or(Influence());
        // Scaled to a twentieth, normals, uv and colours may differ 20 times as much as positions
        // and still share a vertex.
        const Key key{JointAt(vertex.position), JointAt(vertex.normal * coarse),
                      JointAt(Vec3(vertex.uv, vertex.color.a) * coarse), JointAt(Vec3(vertex.color) * coarse),
                      JointAt(Vec3(bones.joints[0], bones.joints[1], bones.second) * coarse)};
        // The number offered is that of the next vertex; a key already known keeps its old one.
        const auto [found, fresh] =
            numbers.try_emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
        if (fresh) mesh.vertices.push_back(vertex);
        if (fresh && influence) mesh.influences.push_back(bones);
        mesh.indices.push_back(found->second);
    }

    Mesh mesh;

private:
    using Key = std::array<Joint, 5>;
    std::map<Key, std::uint32_t> numbers;
};

}  // namespace

Model Finish(Shape shape) {
    Occlude(shape);
    const Smoother smoother(shape);
    std::map<std::string, Welder> welders;
    for (Facet& facet : shape) {
        const std::string material = facet.material.value_or("");
        if (!facet.mapped) MapByPlace(facet);
        Welder& welder = welders[material];
        for (const Corner& corner : facet.corners) {
            // Without a texture, uv would only keep corners apart.
            const Vec2 uv = material.empty() && !facet.mapped && !facet.tile ? Vec2(0) : corner.uv;
            // Colours are clamped only here, so factors above and below 1 can offset each other
            // first.
            welder.Add({corner.position, smoother.NormalAt(facet, corner.position), uv,
                        glm::clamp(corner.color, 0.0F, 1.0F)},
                       corner.influence);
        }
    }
    Model model;
    for (auto& [material, welder] : welders) {
        welder.mesh.material = material;
        model.meshes.push_back(std::move(welder.mesh));
    }
    model.bounds = model.Measure();
    return model;
}

}  // namespace bake::models
