/*
 * Turns the distance its object moves between frames into footstep sounds. Each frame adds to the
 * stride's distance and time; once the stride is complete, `SpeedCheck` settles walk or run,
 * `PlayFootstep` looks at the floor and plays the matching event, and `BeginStride` draws the next
 * length. `SpeedCheck` has to run before `PlayFootstep`, which reads the `F_PlayerRunning` it
 * sets.
 */
#include "game/SoundScripts/FootstepSounds.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "game/SoundScripts/SoundEvents.h"
#include "game/core/Player/Surface.h"

namespace game {
namespace {

constexpr float longestExtraStride = 0.5F;

struct Land {
    std::string_view tag;
    std::string_view walkEvent;
    std::string_view runEvent;
};

/// In the order of their codes.
constexpr std::array<Land, 6> lands{{
    {"vParquet", "Parquet Walk", "Parquet Run"},
    {"vMetal", "Metal Walk", "Metal Run"},
    {"vCement", "Cement Walk", "Cement Run"},
    {"vGrass", "Grass Walk", "Grass Run"},
    {"vGlass", "Glass Walk", "Glass Run"},
    {"vDirt", "Dirt Walk", "Dirt Run"},
}};

bool BodySoundsOn(const SceneObject& floor) {
    const Surface* surface = floor.Find<Surface>();
    return surface && surface->surfaceType != Surface::Surfaces::empty;
}

}  // namespace

void FootstepSounds::Describe(Type<FootstepSounds>& type) {
    type.FIELD(StepDistance).FIELD(StartRunningTime).FIELD(RayDistance).FIELD(Layer);
    type.FIELD(F_PlayerRunning).FIELD(StepRandom).FIELD(PrevPos).FIELD(DistanceTravelled);
    type.FIELD(TimeTakenSinceStep).FIELD(TypeLand).FIELD(audible);
    type.OPERATION(CheckLand).OPERATION(PlayFootstep).OPERATION(SpeedCheck);
}

void FootstepSounds::Validate() const { RequireAudioSource(*this); }

void FootstepSounds::OnStart() {
    BeginStride();
    // Without this, the first frame would count the whole way from the origin as travelled.
    PrevPos = Object().Position();
}

void FootstepSounds::OnFrame() {
    const Vec3 position = Object().Position();
    TimeTakenSinceStep += DeltaTime();
    DistanceTravelled += glm::distance(position, std::exchange(PrevPos, position));
    // With a distance of 1.3 and a random 0.2, the step falls once 1.5 is reached. Any excess is
    // dropped, as the next stride starts from 0.
    if (DistanceTravelled < StepDistance + StepRandom) return;
    SpeedCheck();
    PlayFootstep();
    BeginStride();
}

void FootstepSounds::BeginStride() {
    StepRandom = Use<SoundEvents>().dice.Between(0, longestExtraStride);
    DistanceTravelled = 0;
}

void FootstepSounds::SpeedCheck() {
    // At the default limit of 0.3, a stride finished in 0.25 seconds is a run and one of 0.4 a
    // walk.
    F_PlayerRunning = TimeTakenSinceStep < StartRunningTime ? 1 : 0;
    TimeTakenSinceStep = 0;
}

void FootstepSounds::CheckLand() {
    const std::optional<Hit> hit = Use<Physics>().CastRay(Object().Position(), -axis::up, RayDistance, Layer);
    audible = hit && !BodySoundsOn(hit->collider->Object());
    if (!hit) return;
    const auto* land = std::ranges::find(lands, hit->collider->Object().Tag(), &Land::tag);
    // The index in `lands` is the code, so "vCement" gives 2. A floor with an unlisted tag keeps
    // the former code and sounds like the last known floor.
    if (land != lands.end()) TypeLand = static_cast<float>(land - lands.begin());
}

void FootstepSounds::PlayFootstep() {
    CheckLand();
    if (!audible) return;
    const Land& land = lands.at(static_cast<std::size_t>(std::lround(TypeLand)));
    Use<SoundEvents>().Play(F_PlayerRunning == 1 ? land.runEvent : land.walkEvent,
                            Object().Get<AudioSource>());
}

}  // namespace game
