/*
 * Swaps the barrel for a broken one at the same position and rotation, after an asynchronous load.
 */
#include "game/Car/Barrel.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"

namespace game {

void Barrel::Describe(Type<Barrel>& type) { type.FIELD(brokenBarrelPrefab).OPERATION(Explode); }

Task Barrel::Explode() {
    const Load<Template> load = handleBrokenBarrel = Use<Assets>().Request(brokenBarrelPrefab);
    co_await load;
    // A failed load leaves the barrel standing.
    if (!load.Result()) co_return;
    Use<Scenes>().Spawn(load.Result(), Object().Position(), Object().Rotation());
    Object().Destroy();
}

}  // namespace game
