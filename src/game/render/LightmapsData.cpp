/*
 * Adds a level's lightmaps to the graphics' shared list and sets which entry the level's renderers
 * draw with. InitializationLightmaps runs at the start: it extends the list, chooses one mode for
 * all of it and ends with ApplyLightmaps(0), while the key L leads to ApplyLightmaps(1). These
 * indices count in the shared list and not in m_Lightmaps, so what they select depends on the
 * entries that were there before.
 */
#include "game/render/LightmapsData.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Keys.h"

namespace game {
namespace {

/// Entry `i` of `textures` if there is one for each lightmap, else none.
AssetAddress<Texture> Matching(const List<std::string>& textures, std::size_t i, std::size_t count) {
    // A list of another length can't be paired by position, so all of it is dropped: with 2
    // lightmaps and 1 mask, both entries get an empty mask address.
    return {textures.size() == count ? textures[i] : ""};
}

}  // namespace

void LightmapsData::Describe(Type<LightmapsData>& type) {
    type.FIELD(m_RendererInfo).FIELD(m_Lightmaps).FIELD(m_LightmapsDir).FIELD(m_ShadowMasks);
    type.OPERATION(SwitchLightmaps).OPERATION(InitializationLightmaps).OPERATION(ApplyLightmaps);
}

void LightmapsData::RendererInfo::Describe(Type<RendererInfo>& type) {
    type.FIELD(renderer).FIELD(lightmapIndex);
}

void LightmapsData::OnFrame() {
    if (Use<Keys>().WasPressed("L")) SwitchLightmaps();
}

void LightmapsData::InitializationLightmaps() {
    Log("Lightmaps Initialized 1");
    // Without renderers the shared list and its mode stay as they are.
    if (m_RendererInfo.empty()) return;

    Lightmaps& list = Use<Graphics>().lightmaps;
    std::vector<LightmapEntry> added;
    for (std::size_t i = 0; i < m_Lightmaps.size(); ++i) {
        Log("Lightmaps Initialized 2");
        bool known = false;
        for (const LightmapEntry& entry : list.entries) {
            Log("Lightmaps Initialized 3");
            if (entry.color.address != m_Lightmaps[i]) continue;
            Log("Lightmaps Initialized 4");
            known = true;
        }
        if (known) continue;
        Log("Lightmaps Initialized 5");
        added.push_back({{m_Lightmaps[i]},
                         Matching(m_LightmapsDir, i, m_Lightmaps.size()),
                         Matching(m_ShadowMasks, i, m_Lightmaps.size())});
    }

    Log("Lightmaps Initialized 6");
    List<LightmapEntry> combined = list.entries;
    combined.insert(combined.end(), added.begin(), added.end());
    Log("Lightmaps Initialized 7");

    // A single empty name is enough to turn directions off. An empty m_LightmapsDir passes the
    // loop, and the sizes decide: 0 directions for 2 lightmaps gives nonDirectional.
    bool directional = true;
    for (const std::string& texture : m_LightmapsDir) {
        Log("Lightmaps Initialized 8");
        if (!texture.empty()) continue;
        Log("Lightmaps Initialized 9");
        directional = false;
        break;
    }
    Log("Lightmaps Initialized 10");

    list.mode = directional && m_LightmapsDir.size() == m_Lightmaps.size() ? LightmapMode::combinedDirectional
                                                                           : LightmapMode::nonDirectional;
    list.entries = std::move(combined);
    Log("Lightmaps Initialized 11");
    ApplyLightmaps(0);
}

void LightmapsData::ApplyLightmaps(int index) {
    for (const RendererInfo& info : m_RendererInfo) {
        if (MeshRenderer* renderer = info.renderer.Get()) renderer->lightmapIndex = index;
    }
    Log("Lightmaps Apply");
}

}  // namespace game
