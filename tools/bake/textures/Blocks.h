#pragma once

#include "engine/graphics/Texture.h"

namespace bake {

using engine::Texture;

/// `exact` in ETC2, with EAC opacity where it is not all opaque, and with all its mipmap levels if `mipmaps`,
/// each the average of four texels of the one above.
Texture Compressed(const Texture& exact, bool mipmaps);

}  // namespace bake
