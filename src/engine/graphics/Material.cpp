/*
 * Names a material's fields for content, and holds the one default material.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/Assets.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
    type.FIELD(color).FIELD(texture).FIELD(tiling).FIELD(offset).FIELD(emission).FIELD(emissionMap);
    type.FIELD(depthTest).FIELD(outlineWidth);
    type.FIELD(blending).FIELD(unlit).FIELD(twoSided).FIELD(highlight).FIELD(nearFade);
}

const Material& Material::Plain() {
    // Made at the first call and kept until the program ends, so references to it stay valid.
    static const Material plain;
    return plain;
}

}  // namespace engine
