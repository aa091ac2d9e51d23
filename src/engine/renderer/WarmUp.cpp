/*
 * Runs the painters through combinations of mesh, material and light, so that drivers compile for
 * them ahead of their first real use. Surfaces go through `SurfacePainter::Warm` one by one, while
 * lists are painted as quads with blank textures. Meshes and materials are locals passed by
 * address, so a painter must not hold on to them after the call.
 */
#include "engine/renderer/WarmUp.h"

#include "engine/renderer/ListPainter.h"
#include "engine/renderer/SurfacePainter.h"

namespace engine {
namespace {

/// Drivers compile apart for textures whose sides are, or are not, powers of two.
constexpr int evenSize = 4;
constexpr int oddSize = 3;

std::shared_ptr<const Texture> Sample(int width, int height, bool mipmaps) {
    Texture texture = Texture::Filled(width, height, Texel(0));
    texture.mipmaps = mipmaps;
    return std::make_shared<const Texture>(std::move(texture));
}

}  // namespace

void WarmUsualSurfaces(SurfacePainter& painter) {
    // All three corners coincide, so the triangle has no area and covers no pixels.
    const Mesh triangle{.vertices = {{}, {}, {}}, .indices = {0, 1, 2}};
    const GpuMesh moving(triangle);
    GpuMesh baked(triangle);
    baked.SetVertexLight(std::array<Texel, 3>{});
    Mesh limb = triangle;
    // One entry for each vertex, which is all that sets `skinned` apart from `moving`.
    limb.influences.resize(limb.vertices.size());
    const GpuMesh skinned(limb);
    const auto rows = std::make_shared<const std::vector<Vec4>>(3, Vec4(0));
    const auto lightmap = Sample(oddSize, oddSize, false);

    // Each texture takes 2 * (5 + 2) surfaces with the lamp off and on, and 2 glowing ones. That
    // is 16, so the empty and the filled texture together make 32 calls.
    for (const auto& texture : {Asset<Texture>(), Asset<Texture>("", Sample(evenSize, evenSize, true))}) {
        const Material solid{.texture = texture};
        const Material foliage{.texture = texture, .nearFade = Vec2(1, 2)};
        for (const bool nearLamp : {false, true}) {
            painter.Warm({.mesh = &moving, .material = &solid, .nearLamp = nearLamp, .instanced = true});
            painter.Warm({.mesh = &moving, .material = &solid, .nearLamp = nearLamp});
            painter.Warm({.mesh = &baked, .material = &solid, .nearLamp = nearLamp});
            painter.Warm({.mesh = &baked, .material = &foliage, .nearLamp = nearLamp});
            painter.Warm({.mesh = &moving, .material = &solid, .lightmap = lightmap, .nearLamp = nearLamp});
            for (const Vec4 dissolve : {Vec4(0), Vec4(1)}) {
                painter.Warm({.mesh = &skinned,
                              .material = &solid,
                              .nearLamp = nearLamp,
                              .boneRows = rows,
                              .dissolve = dissolve});
            }
        }
        for (const Blending blending : {Blending::transparent, Blending::additive}) {
            const Material glow{.texture = texture, .blending = blending, .unlit = true};
            painter.Warm({.mesh = &moving, .material = &glow});
        }
    }
}

void WarmUsualLists(ListPainter& painter) {
    DrawList list;
    // No texture, then even sides without and with mipmaps, then odd sides with them.
    list.AddQuad(nullptr, {});
    list.AddQuad(Sample(evenSize, evenSize, false), {});
    list.AddQuad(Sample(evenSize, evenSize, true), {});
    list.AddQuad(Sample(oddSize, oddSize, true), {});
    painter.Paint(list, Mat4(1));
}

void WarmParticles(ListPainter& painter) {
    DrawList particle;
    particle.AddQuad(Sample(evenSize, evenSize, true), {});
    painter.PaintPremultiplied(particle, Mat4(1));
}

}  // namespace engine
