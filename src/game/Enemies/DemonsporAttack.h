#pragma once

#include "engine/assets/SceneFile.h"
#include "game/Prelude.h"

namespace game {

/// What the boss's clips call: it throws the spores, which have a `RigidBody`, and the crawlers.
class DemonsporAttack final : public Component {
public:
    static void Describe(Type<DemonsporAttack>& type);

    /// One spore, backwards along its object's forward axis.
    Task Attack1();
    /// Eight spores upwards, and three crawlers. Nothing, unless an `Attack1` has loaded the spore.
    Task Attack2();

private:
    void AttackVoice() {}
    void Attack2Sound() {}
    void DemonsporeDie() {}

    void Throw(const Asset<Template>& spore, const SceneObject& from, Vec3 velocity);

    AssetAddress<Template> sporePrefab;
    Load<Template> handleSpore;
    Ref<SceneObject> attack1Spawn;
    AssetAddress<Template> snailfreakPrefab;
    Load<Template> handleSnailfreak;
    Ref<SceneObject> sporeSpawn1;
    Ref<SceneObject> sporeSpawn2;
    Ref<SceneObject> sporeSpawn3;
    Ref<SceneObject> sporeSpawn4;
    Ref<SceneObject> sporeSpawn5;
    Ref<SceneObject> sporeSpawn6;
    Ref<SceneObject> sporeSpawn7;
    Ref<SceneObject> sporeSpawn8;
    Ref<SceneObject> DemonsporeObj;  ///< The boss, which says how much a spore hurts.
};

}  // namespace game
