/*
 * Registers the one StoreInfo, keeps its object across scenes and logs the name of its store at
 * start.
 */
#include "game/services/StoreInfo.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/Singleton.h"

namespace game {

void StoreInfo::Describe(Type<StoreInfo>& type) { type.FIELD(storeName); }

void StoreInfo::OnCreate() {
    if (RegisterOrLeave(*this)) Object().KeepAcrossScenes();
}

void StoreInfo::OnStart() { Log("Store: {}", NameOf(storeName)); }

}  // namespace game
