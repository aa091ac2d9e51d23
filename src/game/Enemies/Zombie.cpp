/*
 * Carries a zombie from sleep through chase and attack to its dissolving. Each frame measures the
 * distance to the player and turns it into one posture, which drives the navigation agent and the
 * animator together. With `distanceRaycastState` set, the physics step supplies the point that the
 * frame measures to. Waking, damage and death come from outside through the public methods, and
 * `Death` hands the rest to two timed routines, one for the body and one for its sounds.
 */
#include "game/Enemies/Zombie.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"

namespace game {
namespace {

constexpr int damagePerLevel = 15;
constexpr int healthPerLevel = 50;
constexpr float leastMoveDistance = 2.0F;
constexpr float attackTurnRate = 5.0F;
constexpr float lyingSeconds = 1.0F;
constexpr float dissolvingSeconds = 6.0F;

/// The controllers that begin over a victim.
bool Feeds(int animatorNumber) { return animatorNumber == 6 || animatorNumber == 7; }

}  // namespace

void Zombie::Describe(Type<Zombie>& type) {
    type.Extends<Enemy>().FIELD(zombieID).FIELD(level).FIELD(amountHealth).FIELD(startAmountHealth);
    type.FIELD(damageCarried).FIELD(zombieCanvas).FIELD(HealthPanelTransform).FIELD(HealthBarImage);
    type.FIELD(amountDamage).FIELD(damageTrigger).FIELD(activeState).FIELD(aggressiveState).FIELD(moveState);
    type.FIELD(startMoveDistance).FIELD(startAttackDistance).FIELD(playerDistance).FIELD(playerPosition);
    type.FIELD(distanceRaycastState).FIELD(distanceRaycastStartPoint).FIELD(distanceRaycastLayers);
    type.FIELD(distanceRaycastHitPoint).FIELD(movementSpeed).FIELD(attackSpeed).FIELD(scale);
    type.FIELD(animatorNumber).FIELD(animatorControllers).FIELD(dissolveAnimation);
    type.FIELD(meshSelection).FIELD(mesh).FIELD(meshes);
    type.FIELD(gameObjects).FIELD(interactableObjects).FIELD(itemPrefabs);

    type.FIELD(voice).FIELD(maleTalkClips).FIELD(femaleTalkClips).FIELD(talkSound);
    type.FIELD(footstepClips).FIELD(footstepSound);
    type.FIELD(maleAttackClips).FIELD(femaleAttackClips).FIELD(attackSound);
    type.FIELD(maleGetDamageClips).FIELD(femaleGetDamageClips).FIELD(getDamageSound).FIELD(bloodSound);
    type.FIELD(maleDeathClips).FIELD(femaleDeathClips).FIELD(deathSound);
    type.FIELD(killEffectSound).FIELD(dissolveSound);
    type.FIELD(agent).FIELD(strideSpeed).FIELD(capsule).FIELD(animator).FIELD(rigidbodies);
    type.FIELD(currentCollider);

    // Clips and delayed calls find a method by the name given here, so renaming one means changing
    // the content that calls it.
    type.OPERATION(SetHealthAndDamage).OPERATION(SetCustomHealthAndDamage).OPERATION(Death);
    type.OPERATION(SpawnItem).OPERATION(ActiveStateTrue).OPERATION(MoveStateTrue).OPERATION(MoveStateFalse);
    type.OPERATION(DamageTriggerStateTrue).OPERATION(DamageTriggerStateFalse).OPERATION(PlayTalkSound);
    type.OPERATION(PlayFootstepSound).OPERATION(PlayAttackSound).OPERATION(PlayGetDamageSound);
    type.OPERATION(Dissolve).OPERATION(PlayDeathSound);
}

void Zombie::Validate() const {
    if (!Object().Find<NavigationAgent>() || !Object().Find<Animator>() || !Object().Find<CapsuleCollider>())
        throw Fault("a zombie's object needs a NavigationAgent, an Animator and a CapsuleCollider");
    // `OnCreate` indexes both lists without a check of its own. An empty controller list fails
    // here too, as no number is both at least 1 and at most 0.
    if (animatorNumber < 1 || animatorNumber > animatorControllers.Count())
        throw Fault("'animatorNumber' must be from 1 to {}", animatorControllers.Count());
    if (static_cast<int>(meshSelection) >= meshes.Count())
        throw Fault("'meshes' has no entry for {}", NameOf(meshSelection));
}

void Zombie::OnCreate() {
    zombieID = std::max(zombieID, 0);
    level = std::max(level, 0);
    if (startMoveDistance <= 0) startMoveDistance = leastMoveDistance;
    SetHealthAndDamage();

    agent = Object().Get<NavigationAgent>();
    // Must be read before `HandOverSpeeds` overwrites the agent's speed. Working from this stored
    // value keeps repeated calls from compounding: at a `movementSpeed` of 1.2 the factor stays
    // 1.2 and does not become 1.44.
    strideSpeed = agent->speed;
    animator = Object().Get<Animator>();
    animator->SetMachine(animatorControllers[animatorNumber - 1]);
    HandOverSpeeds();
    capsule = Object().Get<CapsuleCollider>();
    for (RigidBody* body : Object().FindAllInTree<RigidBody>()) rigidbodies.emplace_back(body);
    // A death is reported under the name of the hand that dealt it.
    damageTrigger->Object().SetName(Name());

    Object().SetLocalScale(Vec3(scale));
    mesh->SetModel(Use<Assets>().Get<Model>(meshes[static_cast<int>(meshSelection)].address));
}

void Zombie::OnEnable() {
    HandOverSpeeds();
    // A zombie that is enabled again with no health left, or already dead, is removed instead of
    // standing up.
    if (amountHealth <= 0 || IsDead()) Object().Destroy();
}

void Zombie::OnStart() {
    constexpr int fatedID = 71;
    constexpr float fatedSeconds = 3.8F;
    // No operation has this name, so the call is only logged.
    if (zombieID == fatedID) CallLater("ZombieDeath", fatedSeconds);
}

void Zombie::HandOverSpeeds() {
    animator->SetFloat("Movement Speed", movementSpeed);
    animator->SetFloat("Attack Speed", attackSpeed);
    agent->speed = strideSpeed * movementSpeed;
}

void Zombie::SetHealthAndDamage() {
    // Passing the present values back is not idle: it makes the present health the full amount and
    // gives the damage to the hand's trigger.
    if (level == 0) return SetCustomHealthAndDamage(amountHealth, amountDamage);
    const int strength = std::max(level, 1);
    // Level 1 gives 50 * 2 = 100 health and 15 damage; level 3 gives 50 * 4 = 200 health and 45
    // damage.
    SetCustomHealthAndDamage(healthPerLevel * (strength + 1), damagePerLevel * strength);
}

void Zombie::SetCustomHealthAndDamage(int health, int damage) {
    amountHealth = startAmountHealth = health;
    damageTrigger->amountDamage = amountDamage = damage;
}

void Zombie::OnPhysicsStep() {
    if (!distanceRaycastState) return;
    const std::optional<Hit> hit =
        Use<Physics>().CastRay(distanceRaycastStartPoint->Position(), PlayerPosition() - Object().Position(),
                               startMoveDistance, distanceRaycastLayers);
    // A miss keeps the last point, and `OnFrame` goes on measuring to it. The ray is as long as
    // the chase distance, so `Provoke` lengthens it as well.
    if (hit) distanceRaycastHitPoint = hit->point;
}

void Zombie::OnFrame() {
    // Only the distance and the turning use this point. The agent is still sent to the player's
    // real position.
    playerPosition = distanceRaycastState ? distanceRaycastHitPoint : PlayerPosition();
    playerDistance = glm::distance(Object().Position(), playerPosition);
    aggressiveState = PlayerLives();
    if (aggressiveState && activeState && !IsDead()) {
        Hunt();
    } else {
        Take(Posture::stand);
    }
    if (Feeds(animatorNumber) && playerDistance < startMoveDistance) animator->SetBool("Biting", false);
    ShowHealth(*HealthPanelTransform, *HealthBarImage, amountHealth, startAmountHealth);
}

void Zombie::Hunt() {
    // While a clip has `moveState` off, the agent keeps its old destination, though the posture
    // can still change.
    if (moveState) agent->destination = PlayerPosition();
    // With distances of 1.5 and 10, a player at 5 is chased, at 1.2 attacked and at 12 ignored.
    // Exactly on a limit no test holds, so the last posture stays.
    if (startAttackDistance < playerDistance && playerDistance < startMoveDistance) Take(Posture::chase);
    if (playerDistance < startAttackDistance) {
        Take(Posture::attack);
        TurnTowards(Object(), playerPosition, attackTurnRate);
    }
    if (playerDistance > startMoveDistance) Take(Posture::stand);
}

void Zombie::Take(Posture posture) {
    // Each flag is set on every call, so taking one posture also ends the others.
    agent->stopped = posture != Posture::chase;
    animator->SetBool("Walk", posture == Posture::chase);
    animator->SetBool("Attack", posture == Posture::attack);
}

void Zombie::Provoke() {
    if (IsDead()) return;
    activeState = true;
    // Waking alone leaves the chase distance as it was; this lets a zombie that was provoked
    // follow from farther off.
    startMoveDistance = provokedDistance;
    zombieCanvas->SetActive(true);
    ShowHealth(*HealthPanelTransform, *HealthBarImage, amountHealth, startAmountHealth);
}

void Zombie::LoseHealth(float amount) {
    // Two hits of 7.6 show the carry: the first takes 7 and keeps 0.6, the second makes 8.2, takes
    // 8 and keeps 0.2. Health may pass below zero, and no death is begun here.
    damageCarried += amount;
    const int whole = static_cast<int>(damageCarried);
    damageCarried -= static_cast<float>(whole);
    amountHealth -= whole;
}

void Zombie::Wake(const Ref<SceneObject>& sleeper) {
    if (sleeper && !sleeper->Get<Zombie>().IsDead()) sleeper->Get<Zombie>().activeState = true;
}

void Zombie::Death() {
    // Lets one call through, so the kill is reported and counted once.
    if (!BeginDying()) return;
    // The bodies take over from the animator, which is switched off below so that it no longer
    // poses them. Their new layer meets the level's solid layers but neither the player nor the
    // car.
    for (const Ref<RigidBody>& body : rigidbodies) {
        body->SetKinematic(false);
        body->SetGravity(true);
        body->Object().SetLayer(layers::ragdolls);
    }
    activeState = false;
    agent->stopped = true;
    // Or the living would walk round the place where it stood.
    agent->SetEnabled(false);
    animator->SetEnabled(false);
    capsule->SetEnabled(false);
    damageTrigger->Object().SetActive(false);
    HealthPanelTransform->SetActive(false);
    Dissolve();
    PlayDeathSound();
    ReportKill(fmt::format("Zombie_{}", zombieID));
    LeaveDoorCount();
    CountKill();
}

Routine Zombie::Dissolve() {
    // The object goes 1 + 6 = 7 seconds after the routine begins. The last death sound starts at
    // about 3.7 seconds, so a longer sound sequence needs a longer wait here.
    co_await Seconds{lyingSeconds};
    dissolveAnimation->PlayDefault();
    co_await Seconds{dissolvingSeconds};
    Object().Destroy();
}

Task Zombie::SpawnItem(AssetAddress<Template> item) {
    // The local copy holds this call's load even if another call replaces `handleItemPrefab`
    // during the wait.
    const Load<Template> load = handleItemPrefab = Use<Assets>().Request(item);
    co_await load;
    Leave(load.Result(), Object());
}

}  // namespace game
