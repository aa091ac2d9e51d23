#pragma once

#include "engine/graphics/Lightmaps.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Switches a level's baked light from its state without power to that with power. At the start it adds its
/// lightmaps to the scene's list and points its renderers at entry 0; a switch points them at entry 1.
///
///     LightmapsData:
///       m_RendererInfo: [{renderer: Shell}, {renderer: North Furniture}]
///       m_Lightmaps: [Scenery/Drosk 3/1/Lightmap]
///
/// A lightmap that the scene's list has already is not added again, so entries 0 and 1 may be its own sets.
class LightmapsData : public Component {
public:
    static void Describe(Type<LightmapsData>& type);

    struct RendererInfo {
        static void Describe(Type<RendererInfo>& type);

        Ref<MeshRenderer> renderer;
        int lightmapIndex = 0;  ///< Kept with the scene; what counts is the renderer's own.
    };

    void SwitchLightmaps() { ApplyLightmaps(1); }
    void InitializationLightmaps();
    void ApplyLightmaps(int index);

private:
    void OnStart() override { InitializationLightmaps(); }
    void OnFrame() override;

    List<RendererInfo> m_RendererInfo;
    /// Addresses of textures. The bake makes a scenery's own after it has checked the scenes, so it cannot
    /// check these; one that names no texture draws as an index that selects no entry.
    List<std::string> m_Lightmaps;
    /// One for each of `m_Lightmaps`, or they are left out; and so the masks. An empty one is missing.
    List<std::string> m_LightmapsDir;
    List<std::string> m_ShadowMasks;
};

}  // namespace game
