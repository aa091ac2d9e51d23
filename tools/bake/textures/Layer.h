#pragma once

#include "bake/textures/Sheet.h"

namespace bake {

/// Paints a layer, or a list of them from the bottom up, on a clear sheet. See docs/textures.md.
Picture PaintLayers(const Node& layers, const Sheet& sheet);

}  // namespace bake
