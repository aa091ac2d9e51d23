#pragma once

#include "bake/textures/Plane.h"

// Lengths here are pixels.

namespace bake {

/// A bell-shaped blur that reaches `radius` across and down.
Shades Blurred(Shades shades, Vec2 radius);

/// Each pixel is fetched from up to `reach` away, as `across` and `down` say.
Shades Warped(const Shades& shades, const Shades& across, const Shades& down, Vec2 reach);

/// Lights the picture from the upper left as if it rose by `height` x `depth`. What is level stays as it is.
void Emboss(Picture& picture, const Shades& height, float depth);

/// Gives clear pixels the colour of the nearest others, so that filtering draws no dark fringe.
void BleedColors(Picture& picture);

}  // namespace bake
