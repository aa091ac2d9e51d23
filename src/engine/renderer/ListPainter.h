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

    /// Replaces what is there, whatever the list's opacity.
    void PaintUnblended(const DrawList& list, const Mat4& toClip);

private:
    void DrawBatches(const DrawList& list, const Mat4& toClip);

    VideoMemory& memory;
    DrawStats& stats;
    Shader shader{"Flat"};
    gl::VertexArray layout;
    gl::Buffer vertices;
};

}  // namespace engine
