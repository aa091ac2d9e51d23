/*
 * Spawns what the boss's two attacks throw. `Attack1` loads the spore and leaves the handle in
 * `handleSpore`, from which `Attack2` takes the same template without a wait of its own. Both hand
 * their spores to `Throw`, which sets roll, speed and damage.
 */
#include "game/Enemies/DemonsporAttack.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "game/Enemies/Demonspor.h"
#include "game/wiring/Hazard.h"

namespace game {

void DemonsporAttack::Describe(Type<DemonsporAttack>& type) {
    type.FIELD(sporePrefab).FIELD(attack1Spawn).FIELD(snailfreakPrefab).FIELD(DemonsporeObj);
    type.FIELD(sporeSpawn1).FIELD(sporeSpawn2).FIELD(sporeSpawn3).FIELD(sporeSpawn4);
    type.FIELD(sporeSpawn5).FIELD(sporeSpawn6).FIELD(sporeSpawn7).FIELD(sporeSpawn8);
    type.OPERATION(Attack1).OPERATION(Attack2);
    type.OPERATION(AttackVoice).OPERATION(Attack2Sound).OPERATION(DemonsporeDie);
}

Task DemonsporAttack::Attack1() {
    constexpr float speed = 2.0F;
    // The local copy ties this call to its own request, even if another `Attack1` replaces the
    // member during the wait.
    const Load<Template> load = handleSpore = Use<Assets>().Request(sporePrefab);
    co_await load;
    Throw(load.Result(), *attack1Spawn, -speed * Object().Forward());
}

Task DemonsporAttack::Attack2() {
    const Asset<Template> spore = handleSpore.Result();
    if (!spore) co_return;
    for (const auto* point : {&sporeSpawn1, &sporeSpawn2, &sporeSpawn3, &sporeSpawn4, &sporeSpawn5,
                              &sporeSpawn6, &sporeSpawn7, &sporeSpawn8})
        Throw(spore, **point, Object().Up());

    const Load<Template> load = handleSnailfreak = Use<Assets>().Request(snailfreakPrefab);
    co_await load;
    for (const auto* point : {&sporeSpawn1, &sporeSpawn4, &sporeSpawn7})
        Use<Scenes>().Spawn(load.Result(), (*point)->Position(), (*point)->Rotation());
}

void DemonsporAttack::Throw(const Asset<Template>& spore, const SceneObject& from, Vec3 velocity) {
    const Quat roll = FromEuler({0, 0, Dice().Between(0, 360)});
    SceneObject& thrown = Use<Scenes>().Spawn(spore, from.Position(), roll);
    thrown.Get<RigidBody>().SetVelocity(velocity);
    // The damage is read from the boss at each throw, so a later `SetHPAndDamage` changes only the
    // spores thrown after it.
    Hazard::SetDamageIn(thrown, DemonsporeObj->Get<Demonspor>()._amountDamage);
}

}  // namespace game
