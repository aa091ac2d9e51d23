#pragma once

#include "bake/textures/Sheet.h"

// Sources that fill the whole sheet. All but the gradients tile. See docs/textures.md for what each reads.

namespace bake::pattern {

Shades Fill(const Node& node, const Sheet& sheet);
Shades Gradient(const Node& node, const Sheet& sheet);
Shades Radial(const Node& node, const Sheet& sheet);
Shades Noise(const Node& node, const Sheet& sheet);
Shades Cells(const Node& node, const Sheet& sheet);
Shades Bricks(const Node& node, const Sheet& sheet);
Shades Stripes(const Node& node, const Sheet& sheet);
Shades Speckles(const Node& node, const Sheet& sheet);

}  // namespace bake::pattern
