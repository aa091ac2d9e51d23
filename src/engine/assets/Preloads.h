#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "engine/base/List.h"

namespace engine {

/// The files that a scene is known to load, as the bake saw it do, so that they can be decoded side by side.
/// It has its scene's address. A list that is missing or out of date only costs time.
struct Preloads {
    static constexpr AssetKind kind{"preloads", ".yaml"};
    static void Describe(Type<Preloads>& type);

    using Part = List<std::string> Preloads::*;

    /// Hands the scene's lists in `parts` to `Assets::Preload` together, so that they load side by side, and
    /// returns what that loaded.
    static std::vector<std::shared_ptr<const void>> Fetch(World& world, std::string_view scene,
                                                          std::span<const Part> parts);

    List<std::string> objects;
    List<std::string> scenery;  ///< Only needed to draw it.
};

}  // namespace engine
