/*
 * Registers the image's fields and rejects a sprite cut in nine with a radial fill; a `corner` of
 * 0 goes with any fill mode.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Assets.h"

namespace engine {

void Image::Describe(Type<Image>& type) {
    type.FIELD(sprite).FIELD(color).FIELD(corner).FIELD(keepAspect);
    type.FIELD(fill).FIELD(fillMode).FIELD(blocksFingers);
}

void Image::Validate() const {
    if (corner > 0 && fillMode == FillMode::radial) throw Fault("a radial fill cannot have a 'corner'");
}

}  // namespace engine
