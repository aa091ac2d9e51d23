#include "engine/renderer/VideoMemory.h"

#include <glm/gtc/packing.hpp>

#include "engine/base/Errors.h"

namespace engine {
namespace {

struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;
    std::uint32_t normal;
    std::uint32_t lightmapUv;
};

PackedVertex Pack(const Vertex& vertex) {
    return {vertex.position, vertex.uv, glm::packUnorm4x8(vertex.color),
            glm::packSnorm4x8(Vec4(vertex.normal, 0)), glm::packUnorm2x16(vertex.lightmapUv)};
}

glm::u8vec4 PackInfluence(const Influence& influence) {
    return {influence.joints[0], influence.joints[1], glm::packUnorm1x8(influence.second), 0};
}

void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, const RenderTarget& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : triangles(static_cast<int>(mesh.TriangleCount())) {
    std::vector<PackedVertex> packed(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, packed.begin(), Pack);

    glBindVertexArray(layout.Name());
    gl::Fill(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    gl::Feed<PackedVertex>(gl::Input::position, 3, GL_FLOAT, offsetof(PackedVertex, position));
    gl::Feed<PackedVertex>(gl::Input::uv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    gl::Feed<PackedVertex>(gl::Input::color, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    gl::Feed<PackedVertex>(gl::Input::normal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    gl::Feed<PackedVertex>(gl::Input::lightmapUv, 2, GL_UNSIGNED_SHORT, offsetof(PackedVertex, lightmapUv));
    if (mesh.influences.empty()) return;

    std::vector<glm::u8vec4> followed(mesh.influences.size());
    std::ranges::transform(mesh.influences, followed.begin(), PackInfluence);
    gl::Fill(GL_ARRAY_BUFFER, influences.emplace(), followed, GL_STATIC_DRAW);
    gl::Feed<glm::u8vec4>(gl::Input::influence, 4, GL_UNSIGNED_BYTE, 0);
}

void GpuMesh::SetVertexLight(std::span<const Texel> light) {
    glBindVertexArray(layout.Name());
    gl::Fill(GL_ARRAY_BUFFER, vertexLight.emplace(), light, GL_STATIC_DRAW);
    gl::Feed<Texel>(gl::Input::storedLight, 4, GL_UNSIGNED_BYTE, 0);
}

void GpuTexture::Upload(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, image.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.texels.data());
    hasMipmaps = false;
    revision = texture.revision;
}

GpuTarget::GpuTarget(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, target);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, target);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("the graphics driver offers no render target of {}x{}", target.width, target.height);
    }
}

void VideoMemory::Bind(MapUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    GpuTexture& copy = textures.Of(texture);
    if (copy.revision != texture->revision) copy.Upload(*texture);
    glBindTexture(GL_TEXTURE_2D, copy.image.Name());

    if (!texture->mipmaps) sampling = Sampling::plain;
    if (sampling != Sampling::plain && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glBindSampler(static_cast<GLuint>(unit), samplers[static_cast<std::size_t>(sampling)].Name());
}

void VideoMemory::DropOrphans() {
    meshes.DropOrphans();
    textures.DropOrphans();
    targets.DropOrphans();
}

}  // namespace engine
