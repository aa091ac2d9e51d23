/*
 * Copies meshes, textures and render targets into GL objects and reckons the bytes they take.
 * Vertices are packed small, and compressed textures go up as they are or are decoded first if the
 * driver lacks the format. `VideoMemory::Bind` ties the texture side together: it finds the copy
 * of a texture, uploads it again when its revision has changed, makes mipmaps once they are needed
 * and sets the sampler.
 */
#include "engine/renderer/VideoMemory.h"

#include <glm/gtc/packing.hpp>

#include "engine/base/Errors.h"

namespace engine {
namespace {

// 32 bytes, with colour, normal and lightmap uv squeezed into 4 each. The `Feed` calls in the
// `GpuMesh` constructor must match these types.
struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;
    std::uint32_t normal;
    std::uint32_t lightmapUv;
};

// Packing clamps colour and lightmap uv to 0 to 1 and the normal to -1 to 1. The ordinary uv stays
// in floats, so it may run beyond 1 to tile.
PackedVertex Pack(const Vertex& vertex) {
    return {vertex.position, vertex.uv, glm::packUnorm4x8(vertex.color),
            glm::packSnorm4x8(Vec4(vertex.normal, 0)), glm::packUnorm2x16(vertex.lightmapUv)};
}

// Joint numbers must fit into a byte. The weight of the second joint is kept in steps of 1/255,
// and the last byte only fills up the four.
glm::u8vec4 PackInfluence(const Influence& influence) {
    return {influence.joints[0], influence.joints[1], glm::packUnorm1x8(influence.second), 0};
}

/// Of the levels below the first, which `glGenerateMipmap` makes.
std::size_t MipmapBytes(int width, int height) {
    // A texture of 4x2 has 2x1 and 1x1 below it, so 3 texels in all; one of 1x1 has none.
    std::size_t sum = 0;
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        sum += BlockBytes(TextureFormat::rgba, width, height);
    }
    return sum;
}

// Works on the framebuffer that is bound, so the caller must bind it first.
void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, const RenderTarget& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : triangles(static_cast<int>(mesh.TriangleCount())) {
    std::vector<PackedVertex> packed(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, packed.begin(), Pack);

    // The vertex array records the index buffer and the attributes, so it must be bound before any
    // of them is set.
    glBindVertexArray(layout.Name());
    gl::Fill(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    gl::Feed<PackedVertex>(gl::Input::position, 3, GL_FLOAT, offsetof(PackedVertex, position));
    gl::Feed<PackedVertex>(gl::Input::uv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    gl::Feed<PackedVertex>(gl::Input::color, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    gl::Feed<PackedVertex>(gl::Input::normal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    gl::Feed<PackedVertex>(gl::Input::lightmapUv, 2, GL_UNSIGNED_SHORT, offsetof(PackedVertex, lightmapUv));
    bytes = packed.size() * sizeof(PackedVertex) + mesh.indices.size() * sizeof(mesh.indices[0]);
    if (mesh.influences.empty()) return;

    std::vector<glm::u8vec4> followed(mesh.influences.size());
    std::ranges::transform(mesh.influences, followed.begin(), PackInfluence);
    // An attribute keeps the buffer that was bound when it was declared, so this one can be filled
    // only after the packed vertices have been fed.
    gl::Fill(GL_ARRAY_BUFFER, influences.emplace(), followed, GL_STATIC_DRAW);
    gl::Feed<glm::u8vec4>(gl::Input::influence, 4, GL_UNSIGNED_BYTE, 0);
    bytes += followed.size() * sizeof(glm::u8vec4);
}

// Needs one texel for each vertex, in the mesh's order. A later call replaces the buffer and
// points the attribute at the new one, but the bytes are counted only the first time, which holds
// while the number of texels stays the same.
void GpuMesh::SetVertexLight(std::span<const Texel> light) {
    glBindVertexArray(layout.Name());
    if (!vertexLight) bytes += light.size_bytes();
    gl::Fill(GL_ARRAY_BUFFER, vertexLight.emplace(), light, GL_STATIC_DRAW);
    gl::Feed<Texel>(gl::Input::storedLight, 4, GL_UNSIGNED_BYTE, 0);
}

bool TakesBlocks() {
    // "OpenGL ES 3.0 Mesa ...": every version 3 takes them, and a desktop context that stands in for one.
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    constexpr std::string_view embedded = "OpenGL ES ";
    if (version.starts_with(embedded))
        return version.size() > embedded.size() && version[embedded.size()] >= '3';
    // A desktop core profile lists its extensions only one by one, by index.
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const std::string_view name =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name == "GL_ARB_ES3_compatibility") return true;
    }
    return false;
}

void GpuTexture::Upload(const Texture& texture, bool takesBlocks) {
    glBindTexture(GL_TEXTURE_2D, image.Name());
    revision = texture.revision;
    const int width = texture.width;
    const int height = texture.height;
    if (texture.format == TextureFormat::rgba) {
        // 1000 is GL's default. It has to be set again because this image may have held blocks
        // before, with a lower limit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.texels.data());
        // A new first level makes older mipmaps stale, so `Bind` has to make them anew.
        hasMipmaps = false;
        bytes = BlockBytes(TextureFormat::rgba, width, height);
        return;
    }
    // Mipmaps of blocks cannot be made here, so the bake stores them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(texture.levels.size()) - 1);
    // Keeps `Bind` from generating mipmaps over the stored levels.
    hasMipmaps = true;
    bytes = 0;
    const GLenum blocks =
        texture.format == TextureFormat::etc2Alpha ? GL_COMPRESSED_RGBA8_ETC2_EAC : GL_COMPRESSED_RGB8_ETC2;
    for (std::size_t level = 0; level < texture.levels.size(); ++level) {
        const int side = Texture::LevelSide(width, level);
        const int rows = Texture::LevelSide(height, level);
        const std::string& stored = texture.levels[level];
        const auto at = static_cast<GLint>(level);
        if (takesBlocks) {
            glCompressedTexImage2D(GL_TEXTURE_2D, at, blocks, side, rows, 0,
                                   static_cast<GLsizei>(stored.size()), stored.data());
            bytes += stored.size();
        } else {
            // Decoded texels take 4 bytes each: a level of 64x64 with alpha grows from 4096 bytes
            // to 16384.
            const std::vector<Texel> texels = DecodeBlocks(texture.format, side, rows, stored);
            glTexImage2D(GL_TEXTURE_2D, at, GL_RGBA8, side, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texels.data());
            bytes += texels.size() * sizeof(Texel);
        }
    }
}

GpuTarget::GpuTarget(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, target);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, target);
    // 4 bytes of colour and 4 of depth and stencil for each pixel. The casts come before the
    // product, so that it cannot overflow an int.
    bytes = static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height) * 8;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError("the graphics driver offers no render target of {}x{}", target.width, target.height);
    }
}

void VideoMemory::Bind(MapUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling) {
    // The unit must be active first, as both the upload and the binding below act on it.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(unit));
    GpuTexture& copy = textures.Of(texture, takesBlocks);
    if (copy.revision != texture->revision) copy.Upload(*texture, takesBlocks);
    glBindTexture(GL_TEXTURE_2D, copy.image.Name());

    if (!texture->mipmaps) sampling = Sampling::plain;
    // The exchange marks the mipmaps as made and tells whether they were, so they are generated
    // once for each upload. For plain sampling it is not reached, and the flag stays false for a
    // later use that needs them.
    if (sampling != Sampling::plain && !std::exchange(copy.hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.bytes += MipmapBytes(texture->width, texture->height);
    }
    // A sampler object overrides the texture's own filtering, so one texture can be read in
    // several ways.
    glBindSampler(static_cast<GLuint>(unit), samplers[static_cast<std::size_t>(sampling)].Name());
}

void VideoMemory::DropOrphans() {
    meshes.DropOrphans();
    textures.DropOrphans();
    targets.DropOrphans();
}

}  // namespace engine
