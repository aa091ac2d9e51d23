#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/geometry/Model.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Texture.h"
#include "engine/renderer/Shaders.h"

namespace engine {

struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    /// One texel for each vertex.
    void SetVertexLight(std::span<const Texel> light);

    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    std::optional<gl::Buffer> vertexLight;
    std::optional<gl::Buffer> influences;
    int triangles;
    std::size_t bytes = 0;  ///< Of all its buffers.
};

struct GpuTexture {
    /// Without `takesBlocks`, blocks are decoded here and uploaded as plain texels.
    GpuTexture(const Texture& texture, bool takesBlocks) { Upload(texture, takesBlocks); }
    void Upload(const Texture& texture, bool takesBlocks);

    gl::Image image;
    int revision = 0;
    bool hasMipmaps = false;
    std::size_t bytes = 0;  ///< Of all its levels, those to come from `glGenerateMipmap` included.
};

struct GpuTarget {
    explicit GpuTarget(const RenderTarget& target);

    gl::Framebuffer framebuffer;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    std::size_t bytes = 0;
};

/// Whether the current context reads ETC2 and EAC blocks.
bool TakesBlocks();

/// Copies that are made on first use, and do not keep their originals alive.
template <class Original, class Copy>
class Copies {
public:
    template <class... Options>
    Copy& Of(const std::shared_ptr<const Original>& original, const Options&... options) {
        if (Copy* found = Find(*original)) return *found;
        return entries.insert_or_assign(original.get(), Entry{original, Copy(*original, options...)})
            .first->second.copy;
    }

    Copy* Find(const Original& original) {
        const auto found = entries.find(&original);
        // A new original may have taken the address of one that is gone.
        return found != entries.end() && !found->second.original.expired() ? &found->second.copy : nullptr;
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

    int Count() const { return static_cast<int>(entries.size()); }

    /// Of the copies whose originals are alive.
    std::size_t Bytes() const {
        std::size_t sum = 0;
        for (const auto& [address, entry] : entries) sum += entry.original.expired() ? 0 : entry.copy.bytes;
        return sum;
    }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        Copy copy;
    };

    std::unordered_map<const Original*, Entry> entries;
};

/// How a texture is read. One without `mipmaps` is always read as `plain`.
enum class Sampling : std::uint8_t {
    tiled,    ///< Repeats.
    picture,  ///< Stops at its edges.
    plain,    ///< Stops at its edges, and has no mipmaps.
};

/// All that the graphics card holds of the world's data.
class VideoMemory {
public:
    /// Uploads the texture first if it is new or has changed.
    void Bind(MapUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling);

    void DropOrphans();
    int Count() const { return meshes.Count() + textures.Count() + targets.Count(); }
    /// Held by the meshes, textures and render targets.
    std::size_t Bytes() const { return meshes.Bytes() + textures.Bytes() + targets.Bytes(); }

    Copies<Mesh, GpuMesh> meshes;
    Copies<RenderTarget, GpuTarget> targets;

private:
    bool takesBlocks = TakesBlocks();
    Copies<Texture, GpuTexture> textures;
    /// By `Sampling`. Blending two mipmaps adds 7% to a frame in software, and keeps seams off the ground.
    std::array<gl::Sampler, 3> samplers{{{GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT},
                                         {GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE},
                                         {GL_LINEAR, GL_CLAMP_TO_EDGE}}};
};

}  // namespace engine
