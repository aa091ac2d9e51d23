/*
 * Makes the breath follow the stamina and the footsteps follow the speed and the floor.
 * `SoundFootsteps` calls `CheckFloor` to refresh `surface`, then counts down to the next step and
 * picks a clip list to match.
 */
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "game/Layers.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

// Metres per second.
constexpr float quietSpeed = 1.0F;
// Lies between the walking speed of 3.5 and the running speed of 6, so that the measured speed
// alone tells the two apart.
constexpr float runningSpeed = 4.0F;

constexpr float floorReach = 0.5F;

/// How the volumes of the light, the medium and the heavy breath change, per second.
struct BreathBand {
    // The first band whose bound `runTime` reaches is used, so the rows must run from high to low.
    // At 4 the bounds 9 and 6 fail and 3 holds: the medium breath rises while the others fade.
    // Slightly below zero no row matches and the volumes hold.
    float leastStamina;
    std::array<float, 3> rates;
};
constexpr std::array<BreathBand, 4> breathBands{{
    {9, {-0.5F, -1, -1}},
    {6, {+1, -1, -1}},
    {3, {-1, +1, -1}},
    {0, {-1, -1, +1}},
}};

}  // namespace

NameMap<float> PlayerController::MixerParameters() const {
    return {{std::string(Mixer::masterVolume), Use<Mixer>().Parameter(Mixer::masterVolume)}};
}

void PlayerController::Breathe() {
    const std::array breaths{&*voiceBreath1Sound, &*voiceBreath2Sound, &*voiceBreath3Sound};
    const bool heard =
        std::ranges::any_of(breaths, [](const AudioSource* breath) { return breath->Volume() != 0; });
    voiceBreathSounds->SetActive(heard);

    for (const BreathBand& band : breathBands) {
        if (runTime < band.leastStamina) continue;
        for (std::size_t i = 0; i < breaths.size(); ++i)
            breaths[i]->SetVolume(breaths[i]->Volume() + band.rates[i] * DeltaTime());
        return;
    }
}

void PlayerController::CheckFloor() {
    // Cleared first, so a body in the air, or over a floor without a `Surface`, makes no
    // footsteps.
    surface = nullptr;
    if (!isGroundedState) return;
    const std::optional<Hit> floor =
        Use<Physics>().CastRay(groundChecker->Position(), -Object().Up(), floorReach, {layers::floors});
    if (floor) surface = floor->collider->Object().Find<Surface>();
}

void PlayerController::SoundFootsteps() {
    const float speed = characterController->Speed();
    if (speed <= quietSpeed) return;
    CheckFloor();
    if (!surface) return;

    const bool running = speed >= runningSpeed;
    // A reference, so that walking and running each keep their own time left when the speed
    // crosses the limit.
    float& countdown = running ? footstepRunSpeed : footstepWalkSpeed;
    countdown -= DeltaTime();
    if (countdown > 0) return;
    countdown = running ? runStepSeconds : walkStepSeconds;

    if (surface->surfaceType == Surface::Surfaces::snow) {
        PlayFootSound(running ? footstepSnowRunClips : footstepSnowWalkClips, stepVariants);
    } else if (surface->surfaceType == Surface::Surfaces::cement) {
        PlayFootSound(running ? footstepCementRunClips : footstepCementWalkClips, stepVariants);
    }
}

void PlayerController::PlayJumpStartSound() {
    // One index serves both lists, so the foot and voice clips at the same position are heard
    // together.
    const int variant = Dice().Below(jumpVariants);
    footstepSound->PlayOnce(footstepJumpStartClips[variant]);
    voiceJumpSound->PlayOnce(voiceJumpClips[variant]);
}

void PlayerController::PlayFootSound(const SoundList& clips, int variants) {
    footstepSound->PlayOnce(clips[Dice().Below(variants)]);
}

}  // namespace game
