#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/List.h"
#include "engine/world/Services.h"

namespace engine {

struct Texture;

/// How the entries' textures are to be read. The codes are those that scenes and scripts see.
enum class LightmapMode : std::uint8_t { nonDirectional = 0, combinedDirectional = 1 };

/// One lightmap that renderers may be pointed at. Textures are named, not loaded: only drawing needs them.
struct LightmapEntry {
    static void Describe(Type<LightmapEntry>& type);

    /// Equal if they name the same textures.
    friend bool operator==(const LightmapEntry& a, const LightmapEntry& b) {
        return a.color.address == b.color.address && a.directional.address == b.directional.address &&
               a.shadowMask.address == b.shadowMask.address;
    }

    AssetAddress<Texture> color;
    AssetAddress<Texture> directional;  ///< Optional, as is the shadow mask.
    AssetAddress<Texture> shadowMask;
};

/// A scene's lightmap list, as the bake writes it beside the scenery: entry k is the lightmap of baked set k.
/// It has the scene's address; a scene without scenery has none, and starts with an empty list.
struct Lightmaps {
    static constexpr AssetKind kind{"lightmaps", ".yaml"};
    static void Describe(Type<Lightmaps>& type);

    List<LightmapEntry> entries;
    LightmapMode mode = LightmapMode::nonDirectional;
};

}  // namespace engine
