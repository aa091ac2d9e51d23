/*
 * Plays and muffles sounds according to where the player is. Zones turn trigger events into fades,
 * the occluding kinds cast rays only while the player is inside, and one script plays an event
 * when an object with a listed tag enters.
 */
#include "game/SoundScripts/Emitters.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "game/SoundScripts/SoundEvents.h"

namespace game {
namespace {

constexpr float zoneFadeSeconds = 0.8F;

}  // namespace

void SoundZone::Attach(AudioSource& source) { fader = Fader(source, zoneFadeSeconds); }

void SoundZone::OnTriggerEnter(Collider& other) {
    // The exchange sets the flag and tells its old value, so a second entry without an exit
    // between does not start the sound again.
    if (other.HasTag("Player") && !std::exchange(IsInCollider, true)) OnPlayerEnter();
}

void SoundZone::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player") && std::exchange(IsInCollider, false)) fader.Out();
}

void AudioEmmiter::Describe(Type<AudioEmmiter>& type) { type.FIELD(IsInCollider); }

void AudioEmmiter::Validate() const { RequireAudioSource(*this); }

void SweepoSoundScript::Describe(Type<SweepoSoundScript>& type) { type.Extends<AudioEmmiter>(); }

void SweepoSoundScript::OnPlayerEnter() {
    fader.In();
    Use<SoundEvents>().Play("Sweepo Greeting", fader.Source());
}

void AudioEmmiterWithOcclusion::Describe(Type<AudioEmmiterWithOcclusion>& type) {
    type.Extends<Occludable>().FIELD(IsInCollider).FIELD(asleep).OPERATION(LaborantSleep);
}

void AudioEmmiterWithOcclusion::Validate() const {
    // This override replaces the base's check, so it has to be called by name.
    Occludable::Validate();
    RequireAudioSource(*this);
}

void AudioEmmiterWithOcclusion::OnFrame() {
    // Runs outside the zone too, or the fade begun on leaving would never finish.
    fader.Advance(DeltaTime());
    if (IsInCollider) RayCast(fader.Source());
}

void AudioEmmiterWithOcclusion::OnPlayerEnter() {
    // Entries are still recorded during sleep, but they no longer bring the sound back.
    if (!asleep) fader.In();
}

void AudioEmmiterWithOcclusion::LaborantSleep() {
    asleep = true;
    fader.Out();
}

void SimpleOcclusion::Describe(Type<SimpleOcclusion>& type) {
    type.Extends<Occludable>().FIELD(IsInCollider);
}

void SimpleOcclusion::Validate() const {
    Occludable::Validate();
    RequireAudioSource(*this);
}

void SimpleOcclusion::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) IsInCollider = true;
}

void AudioObjectCollision::Describe(Type<AudioObjectCollision>& type) {
    type.FIELD(soundEvent).FIELD(collisionTag).FIELD(useParameter).FIELD(parameterName).FIELD(IsCheck);
}

void AudioObjectCollision::Validate() const { RequireAudioSource(*this); }

void AudioObjectCollision::OnTriggerEnter(Collider& other) {
    // An empty tag list makes this ignore everything.
    if (std::ranges::find(collisionTag, other.Object().Tag()) == collisionTag.end()) return;
    Use<SoundEvents>().Play(soundEvent, Object().Get<AudioSource>());
}

}  // namespace game
