#include "engine/assets/Preloads.h"

#include "engine/assets/Assets.h"

namespace engine {

void Preloads::Describe(Type<Preloads>& type) { type.FIELD(objects).FIELD(scenery); }

void Preloads::Fetch(World& world, std::string_view scene, List<std::string> Preloads::*list) {
    auto& assets = world.Use<Assets>();
    if (assets.Has<Preloads>(scene)) assets.Preload((*assets.Get<Preloads>(scene)).*list);
}

}  // namespace engine
