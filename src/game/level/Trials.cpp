/*
 * Two ways of loading by hand. TestAssetLoad requests its template once, at the start, and every
 * copy waits on that one handle; Manager's two operations differ only in the address they give to
 * Go.
 */
#include "game/level/Trials.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Log.h"
#include "engine/input/Keys.h"
#include "game/Singleton.h"

namespace game {

void MonologueSystem::OnCreate() { Register(*this); }

void TestAssetLoad::Describe(Type<TestAssetLoad>& type) { type.FIELD(testPrefab).FIELD(instance); }

void TestAssetLoad::OnStart() { handle = Use<Assets>().Request(testPrefab); }

void TestAssetLoad::OnFrame() {
    if (Use<Keys>().WasPressed("T")) MakeCopy();
    if (Use<Keys>().WasPressed("U") && instance) instance->Destroy();
}

Task TestAssetLoad::MakeCopy() {
    // If the load is still under way, the copy is made when it ends and not in the frame of the
    // key press.
    co_await handle;
    Use<Scenes>().Spawn(handle.Result(), GetWorld().Root());
}

void Manager::Describe(Type<Manager>& type) {
    type.FIELD(sceneHouse1).FIELD(sceneHouse2).OPERATION(SceneHouse1).OPERATION(SceneHouse2);
}

void Manager::Go(std::string_view operation, const AssetAddress<SceneFile>& scene) const {
    Log("{}", operation);
    Use<Scenes>().Request(scene.address);
}

}  // namespace game
