#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/VideoMemory.h"

namespace engine {

/// Draws `DrawList`s. They are tested against the depth buffer, if that is on, and never write to it.
class ListPainter {
public:
    ListPainter(VideoMemory& videoMemory, DrawStats& frameStats);

    void Paint(const DrawList& list, const Mat4& toClip);

    /// For vertex colours that are multiplied by their opacity already: one without opacity adds its light.
    void PaintPremultiplied(const DrawList& list, const Mat4& toClip);

    /// Replaces what is there, whatever the list's opacity.
    void PaintUnblended(const DrawList& list, const Mat4& toClip);

private:
    void DrawBatches(const DrawList& list, const Mat4& toClip, bool premultiplied = false);

    VideoMemory& memory;
    DrawStats& stats;
    Shader shader{"Flat"};
    gl::VertexArray layout;
    gl::Buffer vertices;
};

}  // namespace engine
