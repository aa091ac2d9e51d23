#pragma once

#include "engine/graphics/Material.h"
#include "engine/renderer/Lighting.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/VideoMemory.h"
#include "engine/renderer/View.h"

namespace engine {

/// The passes of an `Outline` come after all that is solid.
enum class Pass : std::uint8_t { surface, outlineMask, outlineFill };

/// One mesh as it is to be drawn: one draw call. It lives for a frame.
struct Piece {
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    Pose pose;
    Tier tier = Tier::world;
    Pass pass = Pass::surface;
    float distance = 0;  ///< From the eye, to sort by.
    ObjectLight light;
    std::shared_ptr<const Texture>
        lightmap;  ///< This, or the mesh's vertex light, takes the place of `light`.
    bool nearLamp = false;
    bool instanced = false;                             ///< It may share its draw call.
    Vec3 glow{0};                                       ///< Added to the material's emission.
    std::shared_ptr<const std::vector<Vec4>> boneRows;  ///< Of a skinned mesh; see Bending.h.
    Vec4 dissolve{0};                                   ///< The glow of the edge, and how much is gone.
};

/// Draws pieces with the surface shader.
class SurfacePainter {
public:
    SurfacePainter(VideoMemory& videoMemory, DrawStats& frameStats)
        : memory(videoMemory), stats(frameStats) {}

    /// What is solid from near to far, so that hidden pixels are never shaded; then the rest from far to
    /// near.
    void Paint(std::span<const Piece> pieces, const View& view, const Lamps& lamps);

    /// Draws it to no effect. Drivers finish a shader only at its first use with each set of states.
    void Warm(const Piece& piece);

private:
    /// All of `alike` in one call, which differ only in pose and light.
    void Draw(std::span<const Piece* const> alike, int triangles, const View& view, const Lamps& lamps);
    void SetMaterial(Program& program, const Material& material);

    VideoMemory& memory;
    DrawStats& stats;
    Shader shader{"Surface"};
    std::vector<const Piece*> order;
};

}  // namespace engine
