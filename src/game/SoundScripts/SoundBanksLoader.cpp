/*
 * Registers a scene's sound banks with `SoundEvents` and takes them out again when the loader is
 * destroyed. `OnStart` launches `LoadBanks`, a coroutine that waits for each bank in turn, so
 * `OnStart` can return before the banks are there.
 */
#include "game/SoundScripts/SoundBanksLoader.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/Game.h"
#include "game/SoundScripts/SoundEvents.h"
#include "game/core/Functions.h"

namespace game {
namespace {

void SwitchOn(const List<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(true);
}

}  // namespace

void SoundBanksLoader::Describe(Type<SoundBanksLoader>& type) {
    type.FIELD(banks)
        .FIELD(soundObjects)
        .FIELD(loadBanksState)
        .FIELD(unloadBankNames)
        .FIELD(banksOutliveScene);
}

void SoundBanksLoader::OnStart() {
    // Asked now: when the scene ends, `Functions` may be the first to go.
    banksOutliveScene = Functions::instance && Functions::instance->currentLevelName == firstScene;
    LoadBanks();
}

Task SoundBanksLoader::LoadBanks() {
    loadBanksState = false;
    for (const AssetAddress<SoundBank>& address : banks) {
        const Load<SoundBank> load = Use<Assets>().Request(address);
        co_await load;
        // One failed bank ends the loading: the flag stays false and the objects are not switched
        // on, but the banks before it remain registered.
        if (!load.Result()) co_return;
        Use<SoundEvents>().Add(load.Result());
        // Noted only after `Add`, so `OnDestroy` removes just what this loader got as far as
        // registering.
        unloadBankNames.push_back(address.address);
        Log("Release {}", address.address);
    }
    // Set before the objects wake, so that an event they ask for in vain is reported by
    // `SoundEvents::Pick`.
    loadBanksState = true;
    SwitchOn(soundObjects);
    Log("All Banks Loaded");
}

void SoundBanksLoader::OnDestroy() {
    if (banksOutliveScene) return;
    for (const std::string& name : unloadBankNames) Use<SoundEvents>().Remove(name);
}

void SoundObjectsActivator::Describe(Type<SoundObjectsActivator>& type) { type.FIELD(soundObjects); }

void SoundObjectsActivator::OnStart() { SwitchOn(soundObjects); }

}  // namespace game
