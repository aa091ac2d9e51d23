/*
 * Takes the hits of weapons on one hit box and passes them to the enemy at `rootEnemy`. The kind
 * of enemy decides what a hit means: zombies and the boss lose health by zone, crawlers by the
 * weapon in hand, and rooted creatures die at once. Zombies are put to death from here, while the
 * crawler and the boss only lose `HP` and die in their own `OnFrame`.
 */
#include "game/Enemies/EnemyPart.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "game/Enemies/Demonspor.h"
#include "game/Enemies/Snailfreak.h"
#include "game/Enemies/Zombie.h"
#include "game/Layers.h"
#include "game/core/Inventory/Hands.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {
namespace {

constexpr int flinchDraws = 3;
constexpr int flinchingDraw = 1;
constexpr int crowbarDamageToCrawler = 50;

/// A level starts hundreds of hit boxes at once, so the scene is searched for the first of them only.
SceneObject* FindAim(const World& world) {
    constexpr std::string_view tag = "Player Trigger";
    static Ref<SceneObject> aim;
    // One object is shared by all hit boxes, and it is sought again once it is gone, inactive or
    // without the tag.
    if (!aim || !aim->IsActiveInScene() || !aim->HasTag(tag)) aim = world.FindByTag(tag);
    return aim.Get();
}

}  // namespace

void EnemyPart::Describe(Type<EnemyPart>& type) {
    type.FIELD(rootEnemy).FIELD(thisEnemy).FIELD(thisEnemyPart).FIELD(gameObjects).FIELD(playerTrigger);
    type.FIELD(shotForce).FIELD(firstDamageState).FIELD(hitAnimationState);
    type.OPERATION(GetDamage).OPERATION(TakeChainsawDamage).OPERATION(MinusAxeHits);
}

void EnemyPart::Validate() const {
    if (!rootEnemy || !rootEnemy->Find<Enemy>()) throw Fault("'rootEnemy' must name the enemy's own object");
}

void EnemyPart::OnStart() { playerTrigger = FindAim(GetWorld()); }

void EnemyPart::GetDamage(int headDamage, int bodyDamage) {
    int damage = 0;
    if (thisEnemyPart == EnemyParts::head) damage = headDamage;
    if (thisEnemyPart == EnemyParts::body) damage = bodyDamage;

    Provoke();
    switch (thisEnemy) {
        case Enemies::zombie: HitZombie(damage); break;
        case Enemies::snailfreak: HitCrawler(); break;
        case Enemies::snooplian:
        case Enemies::fungmoon: KillRooted(); break;
        case Enemies::demonspore: rootEnemy->Get<Demonspor>().HP -= static_cast<float>(damage); break;
        default: return;
    }
    // The axe wears by one with each hit, even where the zone takes no damage.
    if (InRightHand(PlayerInventory::instance->axe)) MinusAxeHits();
}

void EnemyPart::TakeChainsawDamage() {
    // The saw's damage is per second: 60 at a frame of 0.02 s takes 1.2.
    const float damage = PlayerInventory::instance->amountСhainsawDamage * DeltaTime();
    // The saw does not widen the boss's reach; here only `GetDamage` does that.
    if (thisEnemy != Enemies::demonspore) Provoke();
    switch (thisEnemy) {
        case Enemies::zombie:
            rootEnemy->Get<Zombie>().LoseHealth(damage);
            FellIfSpent();
            break;
        case Enemies::snailfreak: rootEnemy->Get<Snailfreak>().HP = 0; break;
        case Enemies::snooplian:
        case Enemies::fungmoon: KillRooted(); break;
        case Enemies::demonspore: rootEnemy->Get<Demonspor>().HP -= damage; break;
    }
}

void EnemyPart::MinusAxeHits() {
    PlayerInventory& inventory = *PlayerInventory::instance;
    if (--inventory.amountAxeHits == 0) inventory.DestroyAxe();
}

void EnemyPart::Provoke() {
    if (!std::exchange(firstDamageState, true)) rootEnemy->Get<Enemy>().Provoke();
}

void EnemyPart::HitZombie(int damage) {
    hitAnimationState = Dice().Below(flinchDraws);
    rootEnemy->Get<Zombie>().amountHealth -= damage;
    if (hitAnimationState == flinchingDraw && thisEnemyPart != EnemyParts::full)
        rootEnemy->Get<Animator>().SetTrigger(thisEnemyPart == EnemyParts::head ? "Head Hit" : "Body Hit");
    FellIfSpent();
}

void EnemyPart::FellIfSpent() {
    auto& zombie = rootEnemy->Get<Zombie>();
    // Hit boxes can still be struck after the health is gone. Only the first to find it spent
    // kills the zombie and gets the push.
    if (zombie.amountHealth > 0 || zombie.IsDead()) return;
    zombie.Death();
    PushBody();
}

void EnemyPart::HitCrawler() {
    const PlayerInventory& hands = *PlayerInventory::instance;
    int& health = rootEnemy->Get<Snailfreak>().HP;
    // A crawler with 120 `HP` goes to 70, 20 and then -30, so it takes three blows.
    if (InRightHand(hands.crowbar)) health -= crowbarDamageToCrawler;
    for (const auto* deadly : {&hands.axe, &hands.electricBaton, &hands.revolver, &hands.shotgun}) {
        if (InRightHand(*deadly)) health = 0;
    }
}

void EnemyPart::KillRooted() {
    // The layer is set before `Die`, because dying may destroy the enemy, as it does a `Fungmoon`.
    Object().SetLayer(layers::used);
    rootEnemy->Get<Creature>().Die();
}

Task EnemyPart::PushBody() {
    // The push waits until this part's body has gravity. It then follows the aim's direction at
    // that moment, not at the moment of the hit.
    auto& body = Object().Get<RigidBody>();
    while (!body.HasGravity()) co_await NextFrame{};
    if (playerTrigger) body.AddForce(playerTrigger->Forward() * static_cast<float>(shotForce));
}

}  // namespace game
