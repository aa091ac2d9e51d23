/*
 * Joins the chosen file lists of a scene and passes them to `Assets::Preload` in one call, so that
 * one ordering by size covers them all.
 */
#include "engine/assets/Preloads.h"

#include "engine/assets/Assets.h"

namespace engine {

void Preloads::Describe(Type<Preloads>& type) { type.FIELD(objects).FIELD(scenery); }

std::vector<std::shared_ptr<const void>> Preloads::Fetch(World& world, std::string_view scene,
                                                         std::span<const Part> parts) {
    auto& assets = world.Use<Assets>();
    // Having no lists is a normal case, while `Get` would raise a `Fault`.
    if (!assets.Has<Preloads>(scene)) return {};
    const Asset<Preloads> preloads = assets.Get<Preloads>(scene);
    std::vector<std::string> files;
    for (const Part part : parts)
        files.insert(files.end(), ((*preloads).*part).begin(), ((*preloads).*part).end());
    return assets.Preload(files);
}

}  // namespace engine
