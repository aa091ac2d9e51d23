#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace engine {

class World;

/// What one frame took.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws a world with OpenGL ES 3.0. It needs a `Display` of the size of the world's `Screen`, and must go
/// before either of them does. Drawing never changes how a run goes.
class Renderer {
public:
    explicit Renderer(World& world);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Compiles the shaders that most scenes need, which takes some drivers a second. A host that will draw
    /// every frame calls it once at launch, so that no scene's load has to.
    void WarmUp();

    /// Draws the world as it stands, between frames: the camera's view, or black, and then the overlays.
    /// A scene's first frame loads its scenery; the next ones upload what is not in view yet.
    DrawStats Draw();

    /// Covers the screen with one textured quad: the yardstick against which a frame's time is held.
    void DrawYardstick();

    /// Waits until all that was asked for has been drawn.
    void Finish();

    /// What was drawn last, before it is shown. Opaque, except where a camera's `background` is not.
    Texture ReadScreen();

    /// How many meshes, textures and render targets have a copy in video memory.
    int ResidentCount() const;
    /// And how many bytes those copies take, as far as the driver lets that be known.
    std::size_t ResidentBytes() const;

private:
    class Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
