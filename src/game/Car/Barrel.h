#pragma once

#include "engine/assets/SceneFile.h"
#include "game/Prelude.h"

namespace game {

/// A barrel by the road, which a fast car blows up. Its collider has the tag "Barrel".
class Barrel final : public Component {
public:
    static void Describe(Type<Barrel>& type);

    /// Swaps it for the broken one, once that is loaded.
    Task Explode();

private:
    AssetAddress<Template> brokenBarrelPrefab;
    Load<Template> handleBrokenBarrel;
};

}  // namespace game
