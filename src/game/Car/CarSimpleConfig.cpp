/*
 * Passes the scene's health and brake values to the vehicle on creation, then reads the health
 * back in each frame and shows it. That same frame callback detects death and opens the death
 * panel, while the speedometer refreshes after the frame on its own timer. Opening the repair
 * panel pauses the game; closing it resumes play and clears the death state only after a delay.
 */
#include "game/Car/CarSimpleConfig.h"

#include "engine/assets/Assets.h"
#include "game/core/Functions.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr int badges = 5;
constexpr float healthPerBadge = 40.0F;
constexpr float bleedingHealth = 20.0F;
constexpr float flashingHealth = 150.0F;
constexpr float revivingSeconds = 2.0F;

// Below 200 the health is cut down to a multiple of 20, so 57 gives "40-60". Anything under 20,
// even 0 or less, gives "1-20". NaN must not get here, as its cast to int is undefined.
std::string BandOf(float health) {
    constexpr int width = 20;
    constexpr int highest = 200;
    if (health >= highest) return fmt::format(">= {}", highest);
    if (health < width) return fmt::format("1-{}", width);
    const int from = static_cast<int>(health) / width * width;
    return fmt::format("{}-{}", from, from + width);
}

}  // namespace

void CarSimpleConfig::Describe(Type<CarSimpleConfig>& type) {
    type.FIELD(engineHealth).FIELD(wheelFLHealth).FIELD(wheelFRHealth).FIELD(wheelRLHealth);
    type.FIELD(wheelRRHealth).FIELD(HPPanel).FIELD(HPPanels).FIELD(engineHealthText).FIELD(UIAnimator);
    type.FIELD(maxBrakeTorque).FIELD(speedForDamage).FIELD(barrelDamage).FIELD(zombielDamage);
    type.FIELD(speedForZombieDeath).FIELD(raycastStartPoint).FIELD(interactableLayers).FIELD(enableRaycast);
    type.FIELD(rigidbodyDragForRoadside).FIELD(bloodPrefab).FIELD(carControlPanel);
    type.FIELD(restoreCarButtonAnimator).FIELD(firstUIPanel).FIELD(menuUIPanel).FIELD(deathPanel);
    type.FIELD(fixCarPanel).FIELD(backColliders).FIELD(UpdateSpeedTime).FIELD(CurrentSpeedText);
    type.FIELD(UpdateSpeedTimer).FIELD(engineRunningStatus).FIELD(carRigidbody).FIELD(carController);
    type.FIELD(bloodPanelState).FIELD(deathState).FIELD(roadTriggersStates);

    type.OPERATION(UpdateSpeedometer).OPERATION(TakeZombieDamage).OPERATION(GetParameters);
    type.OPERATION(OpenDeathCarPanel).OPERATION(OpenFixCarPanel).OPERATION(CloseFixCarPanel);
    type.OPERATION(FalseDeathState).OPERATION(HideCarControlPanel).OPERATION(ShowCarControlPanel);
}

void CarSimpleConfig::Validate() const {
    // `OnCreate` fetches the vehicle, `ShowHealth` indexes the sprites up to `badges - 1`, and
    // `PassMark` indexes the colliders up to `chunkMarks - 1`.
    if (!Object().Find<Vehicle>()) throw Fault("the car's object needs a Vehicle");
    if (HPPanels.Count() < badges) throw Fault("'HPPanels' needs {} sprites", badges);
    if (backColliders.Count() < chunkMarks) throw Fault("'backColliders' needs {} objects", chunkMarks);
}

void CarSimpleConfig::OnCreate() {
    instance = this;
    carRigidbody = Object().Get<RigidBody>();
    carController = Object().Get<Vehicle>();
    // These writes must precede the first `OnFrame`, which overwrites the health fields with the
    // vehicle's values.
    carController->engineHealth = engineHealth;
    carController->wheelHealths = {wheelFLHealth, wheelFRHealth, wheelRLHealth, wheelRRHealth};
    carController->maxBrakeTorque = static_cast<float>(maxBrakeTorque);
}

void CarSimpleConfig::OnFrame() {
    engineHealth = carController->engineHealth;
    // Once set, the state holds the text at 0% and keeps the panel from being opened again in each
    // frame.
    if (!deathState) {
        // The negated comparison also makes NaN count as dead. Health of 0.6 is dead already, and
        // 57.9 shows as 57%.
        deathState = !(engineHealth >= 1);
        engineHealthText->text = fmt::format("{:.0f}%", deathState ? 0 : std::trunc(engineHealth));
        if (deathState) OpenDeathCarPanel();
    }
    ShowHealth();
    wheelFLHealth = carController->wheelHealths[0];
    wheelFRHealth = carController->wheelHealths[1];
    wheelRLHealth = carController->wheelHealths[2];
    wheelRRHealth = carController->wheelHealths[3];
}

void CarSimpleConfig::ShowHealth() {
    // Each 40 points move one sprite up: 95 passes 40 and 80 but not 120, so it gets sprite 2.
    // From 160 on it is sprite 4.
    int badge = 0;
    while (badge + 1 < badges && engineHealth >= static_cast<float>(badge + 1) * healthPerBadge) ++badge;
    HPPanel->sprite = HPPanels[badge];

    const bool bleeding = engineHealth <= bleedingHealth;
    // The exchange stores the new state and yields the old one, so the trigger fires only when the
    // health crosses the limit.
    if (std::exchange(bloodPanelState, bleeding) != bleeding)
        UIAnimator->SetTrigger(bleeding ? "Blood Panel Visible" : "Blood Panel Invisible");
    restoreCarButtonAnimator->SetBool("Flashing Restore Car Button State", engineHealth <= flashingHealth);
}

void CarSimpleConfig::OnAfterFrame() {
    if (engineRunningStatus) UpdateSpeedometer();
}

void CarSimpleConfig::UpdateSpeedometer() {
    // The call that brings the timer to 0 or below still returns; the next one refreshes the text.
    if (UpdateSpeedTimer > 0) {
        UpdateSpeedTimer -= DeltaTime();
        return;
    }
    // This rounds a half to its even neighbour.
    CurrentSpeedText->text = std::to_string(std::lrint(carController->Speed()));
    UpdateSpeedTimer = UpdateSpeedTime;
}

void CarSimpleConfig::TakeZombieDamage() { carController->DamageEngine(static_cast<float>(zombielDamage)); }

void CarSimpleConfig::GetParameters() const {
    if (!std::isnan(engineHealth)) AnalyticsEvents::instance->amountHealth = BandOf(engineHealth);
}

void CarSimpleConfig::ShowDrivingPanels(bool shown) {
    for (const auto& panel : {carControlPanel, firstUIPanel, menuUIPanel}) panel->SetActive(shown);
}

void CarSimpleConfig::OpenDeathCarPanel() {
    ShowDrivingPanels(false);
    deathPanel->SetActive(true);
}

void CarSimpleConfig::OpenFixCarPanel() {
    Functions::instance->Pause();
    ShowDrivingPanels(false);
    fixCarPanel->SetActive(true);
}

void CarSimpleConfig::CloseFixCarPanel() {
    Functions::instance->Play();
    deathPanel->SetActive(false);
    fixCarPanel->SetActive(false);
    ShowDrivingPanels(true);
    // Until then `OnFrame` does not look for death, which leaves time for the health to rise. If
    // it is still below 1 afterwards, the death panel opens again. The call goes by name, which
    // must match the operation in `Describe`.
    CallLater("FalseDeathState", revivingSeconds);
}

}  // namespace game
