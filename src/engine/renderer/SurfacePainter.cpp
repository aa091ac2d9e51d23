/*
 * Sorts pieces into drawing order, gathers like ones into instanced calls and draws each batch
 * with the shader variant that fits it. `Paint` keeps pointers to the caller's pieces in `order`
 * while it cuts batches, and `Draw` derives the variant, the GL states and the uniforms from the
 * first piece of a batch. Only poses and ambient light are sent for each copy. `Draw` sets its own
 * states, so batches do not rely on what the one before left behind.
 */
#include "engine/renderer/SurfacePainter.h"

namespace engine {
namespace {

/// Metres, a metre from the eye.
constexpr float outlinePixel = 0.0016F;

// An odd number of negative axes mirrors: a scale of (-1, 1, 1) does, but (-1, -1, 1) is only a
// half turn. An axis of length 0 counts as not mirrored.
bool IsMirrored(const Piece& piece) {
    return piece.pose.scale.x * piece.pose.scale.y * piece.pose.scale.z < 0;
}

// What blends has to keep its place from far to near, and bones and dissolving are uniforms that
// hold for a whole call.
bool IsInstanced(const Piece& piece) {
    return piece.instanced && piece.material->IsSolid() && !piece.boneRows && piece.dissolve.w <= 0;
}

// Only `b` is tested for instancing, since `Paint` has tested `a` before. Mirroring must agree
// because the front face is one state for the whole call.
bool ShareACall(const Piece& a, const Piece& b) {
    return IsInstanced(b) && a.mesh == b.mesh && a.material == b.material && a.tier == b.tier &&
           a.nearLamp == b.nearLamp && IsMirrored(a) == IsMirrored(b);
}

// An unlit material switches off baked and live light alike, and `Draw` then gives it a neutral
// `ObjectLight`.
ShaderFeatures FeaturesOf(const Piece& piece) {
    const Material& material = *piece.material;
    return {
        .colorMap = static_cast<bool>(material.texture),
        .emissionMap = static_cast<bool>(material.emissionMap),
        .lightmap = piece.lightmap && !material.unlit,
        .vertexLight = piece.mesh->vertexLight && !material.unlit,
        .liveLights = piece.nearLamp && !material.unlit,
        .cutout = material.blending == Blending::cutout,
        .blended = !material.IsSolid(),
        .skinned = piece.boneRows && piece.mesh->influences,
        .dissolving = piece.dissolve.w > 0,
        .nearFade = material.nearFade.x > 0 && material.IsSolid() && piece.tier == Tier::world,
        .instanced = IsInstanced(piece),
    };
}

// Tuples compare from left to right, and false sorts before true, so all that is solid comes
// first. The minus signs turn the order round for the rest: of distances 2 and 5, the solid piece
// at 2 goes first, but the blended one at 5, as -5 < -2.
std::tuple<bool, Pass, int, float> PlaceInOrder(const Piece* piece) {
    const int tier = static_cast<int>(piece->tier);
    if (piece->material->IsSolid()) return {false, piece->pass, tier, piece->distance};
    return {true, piece->pass, -tier, -piece->distance};
}

void SetTests(DepthTest depth, Pass pass) {
    glDepthFunc(depth == DepthTest::visible  ? GL_LEQUAL
                : depth == DepthTest::hidden ? GL_GREATER
                                             : GL_ALWAYS);
    gl::Switch(GL_STENCIL_TEST, pass != Pass::surface);
    // The fill marks its pixels too, so that a translucent one is laid on only once.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    // The 1 is written only where the depth test passes too. A mask drawn earlier thus keeps the
    // fill off its pixels.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void SetStates(const Piece& piece) {
    const Material& material = *piece.material;
    View::Enter(piece.tier);
    SetTests(material.depthTest, piece.pass);
    // Mirroring reverses the winding of the triangles, so without this swap culling would drop the
    // sides that face the eye.
    glFrontFace(IsMirrored(piece) ? GL_CCW : GL_CW);
    gl::Switch(GL_CULL_FACE, !material.twoSided);
    gl::Switch(GL_BLEND, !material.IsSolid());
    // What blends leaves no depth, or it would hide translucent pieces drawn after it.
    glDepthMask(material.IsSolid());
    if (material.blending == Blending::additive) {
        // The target's alpha stays as it is; only colour is added.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has factors of its own so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 x
        // 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

glm::mat3 NormalMatrix(const Pose& pose) {
    // The inverse of the scale up to a factor, in a form that survives an axis of length 0.
    const Vec3 scale = pose.scale;
    // A scale of (2, 1, 1) gives (1, 2, 2), which is twice its inverse (0.5, 1, 1). A flat (1, 1,
    // 0) gives (0, 0, 1) where a division would give infinity. The products lose the axes' signs,
    // which are put back below.
    const Vec3 inverse = glm::abs(Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y));
    const Pose forNormals{.rotation = pose.rotation,
                          .scale = glm::mix(inverse, -inverse, glm::lessThan(scale, Vec3(0)))};
    return {forNormals.Matrix()};
}

void SetPlacement(Program& program, std::span<const Piece* const> alike, const View& view) {
    std::array<Mat4, mostInstances> poses{};
    std::array<glm::mat3, mostInstances> normals{};
    for (std::size_t i = 0; i < alike.size(); ++i) {
        Pose fromEye = alike[i]->pose;
        // Only the eye's position is taken off. The axes stay those of the world, so the normals
        // come out in world space.
        fromEye.position -= view.eye;
        poses[i] = fromEye.Matrix();
        normals[i] = NormalMatrix(fromEye);
    }
    program.Set("eyeToClip", view.EyeToClip(alike.front()->tier));
    program.Set("modelToEye", std::span(poses).first(alike.size()));
    program.Set("normalToWorld", std::span(normals).first(alike.size()));
    program.Set("swelling", alike.front()->material->outlineWidth * outlinePixel);
}

void SetFog(Program& program, const Piece& piece, const View& view) {
    // The sky's dome has the fog in its own colours, see `Sky::AddPieces`.
    program.Set("fogScale", piece.tier == Tier::sky ? 0 : view.fogScale);
    // What is behind a glow has the fog's colour already.
    program.Set("fogColor", piece.material->blending == Blending::additive ? Vec3(0) : view.fogColor);
}

void SetLight(Program& program, std::span<const Piece* const> alike) {
    const auto lightOn = [](const Piece* piece) {
        return piece->material->unlit ? ObjectLight::Neutral() : piece->light;
    };
    // The sides of each piece follow those of the one before, so copy i starts at i x
    // `Probe::sideCount`, in the same order as the poses.
    std::array<Vec3, Probe::sideCount * mostInstances> cubes{};
    auto* end = cubes.data();
    for (const Piece* piece : alike)
        end = std::copy_n(lightOn(piece).ambient.sides.begin(), Probe::sideCount, end);
    program.Set("lightCube", std::span(cubes.data(), end));
    // The sun is a single uniform, so the first piece's holds for all copies.
    const ObjectLight first = lightOn(alike.front());
    program.Set("sunLight", first.sun);
    program.Set("toSun", first.toSun);
}

void SetLamps(Program& program, const Lamps& lamps) {
    program.Set("lampPlace", lamps.places);
    program.Set("lampCone", lamps.cones);
    program.Set("lampLight", lamps.lights);
}

}  // namespace

void SurfacePainter::Paint(std::span<const Piece> pieces, const View& view, const Lamps& lamps) {
    order.clear();
    for (const Piece& piece : pieces) order.push_back(&piece);
    std::ranges::stable_sort(order, {}, PlaceInOrder);
    for (auto next = order.begin(); next != order.end();) {
        const Piece& first = **next;
        auto end = next + 1;
        // Those that are like the nearest move up to it.
        if (IsInstanced(first))
            end = std::stable_partition(end, order.end(),
                                        [&](const Piece* other) { return ShareACall(first, *other); });
        // Of 30 alike, 12 are drawn now. The other 18 stand next in `order`, so the following
        // rounds draw 12 and 6.
        end = next + std::min<std::ptrdiff_t>(end - next, mostInstances);
        Draw({next, end}, first.mesh->triangles, view, lamps);
        next = end;
    }
    SetTests(DepthTest::visible, Pass::surface);
}

void SurfacePainter::Warm(const Piece& piece) {
    // One triangle is enough for a real draw call, and an empty mesh asks for none. The call is
    // counted in `stats` like any other.
    Draw(std::array{&piece}, std::min(piece.mesh->triangles, 1), View(), Lamps());
    SetTests(DepthTest::visible, Pass::surface);
}

void SurfacePainter::Draw(std::span<const Piece* const> alike, int triangles, const View& view,
                          const Lamps& lamps) {
    const Piece& piece = *alike.front();
    const ShaderFeatures features = FeaturesOf(piece);
    Program& program = shader.With(features);
    program.Use();
    SetStates(piece);
    SetPlacement(program, alike, view);
    SetFog(program, piece, view);
    SetMaterial(program, *piece.material);
    program.Set("emission", Vec3(piece.material->emission) + piece.glow);
    // Vertex light needs no uniform here, as it is an attribute in the mesh's vertex array.
    if (features.lightmap) {
        memory.Bind(MapUnit::light, piece.lightmap, Sampling::plain);
    } else if (!features.vertexLight) {
        SetLight(program, alike);
    }
    if (features.liveLights) SetLamps(program, lamps);
    if (features.skinned) program.Set("boneRows", *piece.boneRows);
    if (features.dissolving) program.Set("dissolve", piece.dissolve);
    if (features.nearFade) program.Set("nearFade", piece.material->nearFade);

    glBindVertexArray(piece.mesh->layout.Name());
    const auto copies = static_cast<int>(alike.size());
    // The vertex array holds the index buffer too, so the null pointer means an offset of 0 in it.
    // A mesh of 100 triangles in 12 copies counts as 1200 triangles and one call.
    glDrawElementsInstanced(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr, copies);
    stats.triangles += triangles * copies;
    ++stats.drawCalls;
}

void SurfacePainter::SetMaterial(Program& program, const Material& material) {
    program.Set("materialColor", material.color);
    program.Set("uvTransform", Vec4(material.tiling, material.offset));
    if (material.texture) memory.Bind(MapUnit::color, material.texture.Shared(), Sampling::tiled);
    if (material.emissionMap) memory.Bind(MapUnit::emission, material.emissionMap.Shared(), Sampling::tiled);
}

}  // namespace engine
