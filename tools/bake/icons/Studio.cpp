/*
 * Pictures one model by casting rays at it. The constructor turns and scales the triangles, builds
 * the tracer from them, and then loads one material and one decoded picture for each mesh, so that
 * a hit's piece number fits all of these lists. Look sends a ray along +z and gathers layers from
 * front to back, asking Shade for the colour of each surface that it does not skip.
 */
#include "bake/icons/Studio.h"

namespace bake {
namespace {

constexpr int mostLayers = 8;
// The ray starts again this far behind its last hit, or it could strike the same surface twice.
constexpr float pastSurface = 1e-4F;

// A face square to the key lamp gets 0.62 + 0.72 = 1.34 times its colour, which Shade then cuts
// off at 1.
constexpr float ambient = 0.62F;
constexpr float keyStrength = 0.72F;
constexpr float glintStrength = 0.16F;
constexpr float glintTightness = 14;
const Vec3 towardsKey = glm::normalize(Vec3(-0.45F, 0.7F, -0.6F));

Bounds Measure(const std::vector<Piece>& pieces) {
    Bounds bounds;
    for (const Piece& piece : pieces) {
        for (const Vertex& vertex : piece.mesh.vertices) bounds.Include(vertex.position);
    }
    return bounds;
}

std::vector<Piece> Frame(const Model& model, Quat turn) {
    std::vector<Piece> pieces;
    for (const Mesh& mesh : model.meshes) pieces.emplace_back().mesh.Append(mesh, {.rotation = turn});
    const Bounds bounds = Measure(pieces);
    const float side = std::max(bounds.Size().x, bounds.Size().y);
    if (!(side > 0)) throw Fault("nothing of the model shows from this side");
    // A model 4 wide and 1 high is scaled by 2 / 4, so it spans -1 to 1 in x but only -0.25 to
    // 0.25 in y.
    for (Piece& piece : pieces) {
        for (Vertex& vertex : piece.mesh.vertices)
            vertex.position = (vertex.position - bounds.Center()) * (2 / side);
    }
    return pieces;
}

Color TexelAt(const Texture& texture, Vec2 uv) {
    const glm::ivec2 size(texture.width, texture.height);
    // A coordinate of -0.25 wraps to 0.75, which is column 6 of 8. The limit is needed because the
    // fraction of a tiny negative number can round up to 1, one past the last texel.
    const glm::ivec2 at = glm::min(glm::ivec2(glm::fract(uv) * Vec2(size)), size - 1);
    return Color(texture.At(at.x, at.y)) / 255.0F;
}

}  // namespace

Studio::Studio(Assets& assets, const Model& model, Quat turn)
    : pieces(Frame(model, turn)), tracer(pieces), front(Measure(pieces).min.z - 1) {
    for (const Mesh& mesh : model.meshes)
        materials.push_back(mesh.material.empty() ? Material::Plain() : *assets.Get<Material>(mesh.material));
    for (const Material& material : materials)
        pictures.push_back(material.texture ? material.texture->Decoded() : Texture{});
}

Color Studio::Look(Vec2 place) const {
    Color seen{0};
    Vec3 origin(place, front);
    for (int layer = 0; layer < mostLayers && seen.a < 1; ++layer) {
        const std::optional<RayHit> hit = tracer.Cast(origin, axis::forward);
        if (!hit) break;
        // Moves on before the test for backs, so that a hidden back lets the ray through. It still
        // counts as one of the `mostLayers`.
        origin.z += hit->distance + pastSurface;
        if (hit->fromBehind && !materials[hit->piece].twoSided) continue;
        const Color color = Shade(*hit);
        // Behind a layer of opacity 0.5, an opaque one adds half of its colour and brings the
        // opacity to 1, which ends the loop.
        seen += Color(Vec3(color), 1) * color.a * (1 - seen.a);
    }
    return seen;
}

Color Studio::Shade(const RayHit& hit) const {
    Color color{0};
    Vec3 normal{0};
    Vec2 uv{0};
    for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = pieces[hit.piece].Corner(hit.triangle, static_cast<std::size_t>(corner));
        color += vertex.color * hit.weights[corner];
        normal += vertex.normal * hit.weights[corner];
        uv += vertex.uv * hit.weights[corner];
    }
    const Material& material = materials[hit.piece];
    color *= material.color;
    if (material.texture) color *= TexelAt(pictures[hit.piece], uv * material.tiling + material.offset);
    // A cutout is all or nothing: 0.4 becomes 0, so that the next layer shows, and 0.6 becomes 1.
    if (material.IsSolid()) color.a = material.blending == Blending::cutout ? std::round(color.a) : 1;
    if (material.unlit) return color;

    normal = Direction(hit.fromBehind ? -normal : normal);
    const float light = ambient + keyStrength * std::max(glm::dot(normal, towardsKey), 0.0F);
    const float facing = std::max(glm::dot(normal, Direction(towardsKey - axis::forward)), 0.0F);
    const Vec3 lit = Vec3(color) * light + glintStrength * std::pow(facing, glintTightness);
    return {glm::min(lit + Vec3(material.emission), 1.0F), color.a};
}

}  // namespace bake
