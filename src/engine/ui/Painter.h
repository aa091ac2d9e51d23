#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/ui/InterfaceAtlas.h"
#include "engine/ui/Layout.h"

namespace engine {

class Image;
class Label;

/// Turns one canvas into triangles.
class Painter {
public:
    Painter(const Canvas& painted, DrawList& target, InterfaceAtlas& pages);

    void Paint();

private:
    void PaintImage(const Image& image, const Element& element);
    void PaintSlices(const Image& image, const Placement& place, Color color);
    void PaintSector(const Image& image, const Placement& place, Color color);
    /// A copy, as the atlas's next entry may take the place of this one.
    InterfaceAtlas::Entry PictureOf(const Image& image);
    void PaintLabel(const Label& label, const Element& element);
    void PaintLetters(const Label& label, const Placement& place, FunctionRef<Color(Color)> shade);

    DrawVertex Vertex(const Placement& place, Vec2 point, Vec2 uv, Color color) const;
    void AddQuad(const std::shared_ptr<const Texture>& texture, const Placement& place, const Area& area,
                 const Area& uv, Color color);

    const Canvas& canvas;
    DrawList& list;
    InterfaceAtlas& atlas;
    Pose pose;  ///< From the canvas's outer space to the list's.
};

}  // namespace engine
