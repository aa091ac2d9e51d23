/*
 * Drives a crawler that rests, crawls or strikes by its distance to the player. `OnFrame` picks
 * the state while the crawler is active and the player lives, shows its health and lets it die
 * once `HP` is spent. A strike is a short spell in which its capsule is switched on. Death can
 * take several frames, since the burst is requested only then and the body goes after it.
 */
#include "game/Enemies/Snailfreak.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "game/Layers.h"

namespace game {
namespace {

constexpr float crawlDistance = 10.0F;
constexpr float attackDistance = 1.0F;
constexpr float attackTurnRate = 5.0F;
constexpr float strikeSeconds = 0.1F;
constexpr std::string_view canvasName = "Canvas";

}  // namespace

void Snailfreak::Describe(Type<Snailfreak>& type) {
    type.Extends<Creature>().FIELD(snailfreakID).FIELD(HP).FIELD(startHP);
    type.FIELD(HPPanelTransform).FIELD(HPBarImage).FIELD(activeState).FIELD(fightState);
    type.FIELD(animator).FIELD(agent).FIELD(snailfreak).FIELD(playerDistance).FIELD(PSDieEnemyPrefab);
    type.FIELD(currentCollider).FIELD(isagressive);
    type.OPERATION(AttackTrue).OPERATION(AttackFalse).OPERATION(CrawlState).OPERATION(SwitchMooveSound);
}

void Snailfreak::Validate() const {
    if (!Object().FindChild(canvasName)) throw Fault("a crawler needs a child named \"{}\"", canvasName);
}

void Snailfreak::Provoke() {
    if (SceneObject* canvas = Object().FindChild(canvasName)) canvas->SetActive(true);
    ShowHealth(*HPPanelTransform, *HPBarImage, HP, startHP);
}

void Snailfreak::OnStart() {
    startHP = HP;
    // Its agent would lift it only once it crawls, and until then it would lie sunk in the floor.
    const Vec3 lift = axis::up * agent->lift;
    // With a lift of 0.5 at height 2, the line runs from 2.5 down to 1.5. A floor at 1.8 puts the
    // crawler at 2.3; with no floor found it stays where it is.
    const std::optional<Hit> floor = Use<Physics>().CastLine(
        Object().Position() + lift, Object().Position() - lift, layers::solid, TriggerVolumes::ignore);
    if (floor) Object().SetPosition(floor->point + lift);
}

void Snailfreak::OnFrame() {
    playerDistance = glm::distance(PlayerPosition(), Object().Position());
    if (activeState && fightState) {
        Hunt();
    } else {
        Crawl(false);
        animator->SetBool("Attack", false);
    }
    ShowHealth(*HPPanelTransform, *HPBarImage, HP, startHP);
    // Even one that was never woken dies of its wounds; `Die` acts only once.
    if (HP <= 0) Die();
    // Read at the end, so the crawler answers to the player's death one frame later.
    fightState = PlayerLives();
}

// At a distance of 12 it rests, at 4 it crawls and at 0.5 it attacks. At exactly 10 or 1 no branch
// is taken, and the state stays as it was.
void Snailfreak::Hunt() {
    if (playerDistance > crawlDistance) {
        Crawl(false);
        isagressive = false;
    } else if (attackDistance < playerDistance && playerDistance < crawlDistance) {
        Crawl(true);
        agent->destination = PlayerPosition();
        animator->SetBool("Attack", false);
    } else if (playerDistance < attackDistance) {
        Crawl(false);
        animator->SetBool("Attack", true);
        TurnTowards(*snailfreak, PlayerPosition(), attackTurnRate);
    }
}

void Snailfreak::Crawl(bool on) {
    agent->SetEnabled(on);
    animator->SetBool("Crawl", on);
}

void Snailfreak::AttackTrue() {
    Object().Get<CapsuleCollider>().SetEnabled(true);
    // The call goes by name, so this text must change along with the method and its entry in
    // `Describe`.
    CallLater("AttackFalse", strikeSeconds);
}

void Snailfreak::AttackFalse() { Object().Get<CapsuleCollider>().SetEnabled(false); }

void Snailfreak::Perish() {
    // Frames still pass while the burst loads, and this keeps the dying crawler from hunting in
    // them.
    activeState = false;
    HPPanelTransform->SetActive(false);
    snailfreak->SetLayer(layers::ragdolls);
    LeaveDoorCount();
    Burst();
}

Task Snailfreak::Burst() {
    handlePSDieEnemy = Use<Assets>().Request(PSDieEnemyPrefab);
    co_await handlePSDieEnemy;
    // `Leave` makes no copy if the template is not loaded; the kill is counted and the body
    // removed all the same.
    Leave(handlePSDieEnemy.Result(), Object());
    CountKill();
    ReportKill(fmt::format("Snailfreak_{}", snailfreakID));
    snailfreak->Destroy();
}

}  // namespace game
