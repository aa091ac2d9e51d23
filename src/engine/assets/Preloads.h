#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/List.h"

namespace engine {

/// The files that a scene is known to load, as the bake saw it do, so that they can be decoded side by side.
/// It has its scene's address. A list that is missing or out of date only costs time.
struct Preloads {
    static constexpr AssetKind kind{"preloads", ".yaml"};
    static void Describe(Type<Preloads>& type);

    /// Hands one of the scene's two lists to `Assets::Preload`.
    static void Fetch(World& world, std::string_view scene, List<std::string> Preloads::*list);

    List<std::string> objects;
    List<std::string> scenery;  ///< Only needed to draw it.
};

}  // namespace engine
