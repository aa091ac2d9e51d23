/*
 * Gives each scene a copy of the lightmap list found at its address, so that changes leave the
 * asset alone.
 */
#include "engine/graphics/Graphics.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"

namespace engine {

void Graphics::OnSceneChange() {
    const std::string& scene = world.Use<Scenes>().Current();
    auto& assets = world.Use<Assets>();
    lightmaps = assets.Has<Lightmaps>(scene) ? *assets.Get<Lightmaps>(scene) : Lightmaps();
}

}  // namespace engine
