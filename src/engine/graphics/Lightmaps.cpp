/*
 * Names the fields by which content fills a lightmap list, with textures given as addresses.
 */
#include "engine/graphics/Lightmaps.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Texture.h"

namespace engine {

void LightmapEntry::Describe(Type<LightmapEntry>& type) {
    type.FIELD(color).FIELD(directional).FIELD(shadowMask);
}

void Lightmaps::Describe(Type<Lightmaps>& type) { type.FIELD(entries).FIELD(mode); }

}  // namespace engine
