#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/graphics/Texture.h"

namespace engine {

struct DrawVertex {
    Vec3 position{0};  ///< Pixels from the screen's lower left, z unused; or metres in the world.
    Vec2 uv{0};
    Color color{1};
};

/// A part of the screen, in pixels from the lower left.
struct ClipRect {
    Vec2 min{0};
    Vec2 max{0};

    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

/// Textured, tinted, two-sided triangles, blended in the order in which they are added. A run of them with
/// the same texture and clip is one draw call.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::optional<ClipRect> clip;
        int first = 0;
        int count = 0;
    };

    /// Holds for what is added from now on. Only for a list on the screen.
    void SetClip(const std::optional<ClipRect>& rect) { clip = rect; }

    /// Three vertices each. Without a texture they show their colour alone.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> corners);
    /// The corners go round the quad.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<DrawVertex, 4>& corners);

    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<Batch> batches;
    std::optional<ClipRect> clip;
};

}  // namespace engine
