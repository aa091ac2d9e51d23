/*
 * Uploads a draw list's vertices in one go and draws its batches in their order, each with its own
 * texture and clip. The public methods differ in the blending they set before `DrawBatches`.
 */
#include "engine/renderer/ListPainter.h"

namespace engine {
namespace {

void Clip(const std::optional<ClipRect>& clip) {
    gl::Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Wider than any screen, yet safe to turn into whole numbers.
    constexpr float limit = 1 << 15;
    const glm::ivec2 min = glm::round(glm::clamp(clip->min, 0.0F, limit));
    // Held to at least `min`, as `glScissor` refuses a negative size. A clip from 50 to 20 thus
    // becomes empty.
    const glm::ivec2 max = glm::round(glm::clamp(clip->max, Vec2(min), Vec2(limit)));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

ListPainter::ListPainter(VideoMemory& videoMemory, DrawStats& frameStats)
    : memory(videoMemory), stats(frameStats) {
    glBindVertexArray(layout.Name());
    // Bound before the feeds, since each `glVertexAttribPointer` records the buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    gl::Feed<DrawVertex>(gl::Input::position, 3, GL_FLOAT, offsetof(DrawVertex, position));
    gl::Feed<DrawVertex>(gl::Input::uv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    gl::Feed<DrawVertex>(gl::Input::color, 4, GL_FLOAT, offsetof(DrawVertex, color));
}

void ListPainter::Paint(const DrawList& list, const Mat4& toClip) {
    glEnable(GL_BLEND);
    // Opacity has a factor of its own, so that it adds up: 0.5 over 0.5 leaves 0.75, where
    // `GL_SRC_ALPHA` would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches(list, toClip);
}

void ListPainter::PaintPremultiplied(const DrawList& list, const Mat4& toClip) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches(list, toClip, true);
}

void ListPainter::PaintUnblended(const DrawList& list, const Mat4& toClip) {
    glDisable(GL_BLEND);
    DrawBatches(list, toClip);
}

void ListPainter::DrawBatches(const DrawList& list, const Mat4& toClip, bool premultiplied) {
    if (list.Batches().empty()) return;
    glDisable(GL_CULL_FACE);
    // Stays off afterwards, as does culling, so whatever draws next must set its own state.
    glDepthMask(GL_FALSE);
    glBindVertexArray(layout.Name());
    gl::Fill(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.Batches()) {
        Program& program =
            shader.With({.colorMap = batch.texture != nullptr, .premultiplied = premultiplied});
        program.Use();
        // Set for each batch because batches with and without a texture may use different
        // programs.
        program.Set("toClip", toClip);
        if (batch.texture) memory.Bind(MapUnit::color, batch.texture, Sampling::picture);
        Clip(batch.clip);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        stats.triangles += batch.count / 3;
        ++stats.drawCalls;
    }
    // The scissor test also limits `glClear`, so a clip left on would confine the next clear to
    // the last batch's rectangle.
    Clip({});
}

}  // namespace engine
