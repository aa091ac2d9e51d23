/*
 * Turns a canvas's shown elements into quads on a draw list, in the order of the layout walk.
 * Points go from an element's own rectangle through its placement to the canvas, then through the
 * canvas's pose.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

Painter::Painter(const Canvas& painted, DrawList& target, InterfaceAtlas& pages)
    : canvas(painted),
      list(target),
      atlas(pages),
      pose(painted.worldSize ? painted.Object().WorldPose() : Pose()) {}

void Painter::Paint() {
    ForEachShown(canvas, [&](const Element& element) {
        if (!canvas.worldSize) {
            // Skips this element only; its children are still visited, as they may lie outside its
            // rectangle.
            if (element.placement.Around().Within(element.clip).IsEmpty()) return;
            list.SetClip(ClipRect{element.clip.min, element.clip.max});
        }
        // The image goes first, so a label on the same object is drawn over it.
        if (const auto* image = element.Live<Image>()) PaintImage(*image, element);
        if (const auto* label = element.Live<Label>()) label->Guard([&] { PaintLabel(*label, element); });
    });
    // Lifts the last element's clip, so it does not cut what is added to the list afterwards.
    list.SetClip(std::nullopt);
}

DrawVertex Painter::Vertex(const Placement& place, Vec2 point, Vec2 uv, Color color) const {
    return {pose.Apply({place.Apply(point), 0}), uv, color};
}

void Painter::AddQuad(const std::shared_ptr<const Texture>& texture, const Placement& place, const Area& area,
                      const Area& uv, Color color) {
    // Each flag picks the near or far end of its axis, for position and texture alike.
    const auto corner = [&](bool right, bool top) {
        const glm::bvec2 far(right, top);
        return Vertex(place, glm::mix(area.min, area.max, far), glm::mix(uv.min, uv.max, far), color);
    };
    list.AddQuad(texture,
                 {corner(false, false), corner(false, true), corner(true, true), corner(true, false)});
}

}  // namespace engine
