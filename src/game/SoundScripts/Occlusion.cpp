/*
 * Muffles a source by whether a line from it to the camera is blocked. `RayCast` joins the steps:
 * `IsHeard` filters, `IsOccluded` casts the line, and `Muffle` moves the source a little towards
 * the answer.
 */
#include "game/SoundScripts/Occlusion.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

constexpr float glideSeconds = 0.3F;

}  // namespace

void Occludable::Describe(Type<Occludable>& type) { type.FIELD(camera).FIELD(lm).FIELD(GameParametr); }

void Occludable::Validate() const {
    if (GameParametr != occlusionParameter)
        throw Fault("'GameParametr' can only be \"{}\"", occlusionParameter);
}

const SceneObject* Occludable::Ears() const {
    // With neither a camera nor a player the result is null, which both callers test before they
    // ask for a position.
    if (camera || !PlayerController::instance) return camera.Get();
    return PlayerController::instance->playerCameraTransform.Get();
}

bool Occludable::IsHeard(const AudioSource& source) const {
    if (!source.IsPlaying() || !Ears()) return false;
    return !source.positional ||
           glm::distance(source.Object().Position(), Ears()->Position()) < source.farDistance;
}

bool Occludable::IsOccluded(Vec3 from) const {
    return Ears() && Use<Physics>().CastLine(from, Ears()->Position(), lm);
}

void Occludable::Muffle(AudioSource& source, bool occluded) const {
    // A frame of 0.03 seconds moves it by 0.1, so the whole way from clear to muffled takes about
    // ten frames.
    source.SetMuffle(source.Muffle() + (occluded ? 1.0F : -1.0F) * DeltaTime() / glideSeconds);
}

void Occludable::RayCast(AudioSource& source) const {
    if (IsHeard(source)) Muffle(source, IsOccluded(Object().Position()));
}

}  // namespace game
