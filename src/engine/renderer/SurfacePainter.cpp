#include "engine/renderer/SurfacePainter.h"

namespace engine {
namespace {

/// Metres, a metre from the eye.
constexpr float outlinePixel = 0.0016F;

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
    };
}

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
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void SetStates(const Piece& piece) {
    const Material& material = *piece.material;
    const Vec3 scale = piece.pose.scale;
    View::Enter(piece.tier);
    SetTests(material.depthTest, piece.pass);
    glFrontFace(scale.x * scale.y * scale.z < 0 ? GL_CCW : GL_CW);
    gl::Switch(GL_CULL_FACE, !material.twoSided);
    gl::Switch(GL_BLEND, !material.IsSolid());
    glDepthMask(material.IsSolid());
    if (material.blending == Blending::additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetPlacement(Program& program, const Piece& piece, const View& view) {
    Pose fromEye = piece.pose;
    fromEye.position -= view.eye;
    program.Set("eyeToClip", view.EyeToClip(piece.tier));
    program.Set("modelToEye", fromEye.Matrix());
    program.Set("swelling", piece.material->outlineWidth * outlinePixel);

    // The inverse of the scale up to a factor, in a form that survives an axis of length 0.
    const Vec3 scale = piece.pose.scale;
    const Vec3 inverse = glm::abs(Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y));
    const Pose forNormals{.rotation = piece.pose.rotation,
                          .scale = glm::mix(inverse, -inverse, glm::lessThan(scale, Vec3(0)))};
    program.Set("normalToWorld", glm::mat3(forNormals.Matrix()));
}

void SetFog(Program& program, const Piece& piece, const View& view) {
    program.Set("fogScale", piece.tier == Tier::sky ? 0 : view.fogScale);
    // What is behind a glow has the fog's colour already.
    program.Set("fogColor", piece.material->blending == Blending::additive ? Vec3(0) : view.fogColor);
}

void SetLight(Program& program, const ObjectLight& light) {
    program.Set("lightCube", light.ambient.sides);
    program.Set("sunLight", light.sun);
    program.Set("toSun", light.toSun);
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
    for (const Piece* piece : order) Draw(*piece, piece->mesh->triangles, view, lamps);
    SetTests(DepthTest::visible, Pass::surface);
}

void SurfacePainter::Warm(const Piece& piece) {
    Draw(piece, std::min(piece.mesh->triangles, 1), View(), Lamps());
    SetTests(DepthTest::visible, Pass::surface);
}

void SurfacePainter::Draw(const Piece& piece, int triangles, const View& view, const Lamps& lamps) {
    const ShaderFeatures features = FeaturesOf(piece);
    Program& program = shader.With(features);
    program.Use();
    SetStates(piece);
    SetPlacement(program, piece, view);
    SetFog(program, piece, view);
    SetMaterial(program, *piece.material);
    program.Set("emission", Vec3(piece.material->emission) + piece.glow);
    if (features.lightmap) {
        memory.Bind(MapUnit::light, piece.lightmap, Sampling::plain);
    } else if (!features.vertexLight) {
        SetLight(program, piece.material->unlit ? ObjectLight::Neutral() : piece.light);
    }
    if (features.liveLights) SetLamps(program, lamps);
    if (features.skinned) program.Set("boneRows", *piece.boneRows);
    if (features.dissolving) program.Set("dissolve", piece.dissolve);

    glBindVertexArray(piece.mesh->layout.Name());
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
    stats.triangles += triangles;
    ++stats.drawCalls;
}

void SurfacePainter::SetMaterial(Program& program, const Material& material) {
    program.Set("materialColor", material.color);
    program.Set("uvTransform", Vec4(material.tiling, material.offset));
    if (material.texture) memory.Bind(MapUnit::color, material.texture.Shared(), Sampling::tiled);
    if (material.emissionMap) memory.Bind(MapUnit::emission, material.emissionMap.Shared(), Sampling::tiled);
}

}  // namespace engine
