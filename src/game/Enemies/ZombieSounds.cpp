/*
 * Plays a zombie's sounds, choosing clips at random and by voice. Muting sets the priority between
 * sources: an attack silences talk, pain silences both, and death silences all of these and the
 * footsteps before its own timed sequence.
 */
#include "engine/base/Random.h"
#include "game/Enemies/Zombie.h"

namespace game {
namespace {

// Random picks are made among this many clips.
constexpr int talkVariants = 20;
constexpr int stepVariants = 9;
constexpr int femaleAttackVariants = 12;
constexpr int maleAttackVariants = 15;
constexpr int painVariants = 20;
constexpr int deathVariants = 10;

// Seconds from each sound of a death to the next.
constexpr float untilCry = 0.2F;
constexpr float untilKillEffect = 0.5F;
constexpr float untilDissolve = 3.0F;

}  // namespace

// Content must give each list at least `variants` clips, because the list's own length is not
// consulted.
void Zombie::PlayOneOf(const SoundList& clips, int variants, AudioSource& source) const {
    source.PlayOnce(clips[Dice().Below(variants)]);
}

void Zombie::PlayTalkSound() {
    // Unmuting comes before the early return, so a line that an attack had silenced is heard again
    // if it is still playing.
    talkSound->mute = false;
    if (talkSound->IsPlaying()) return;
    PlayOneOf(IsFemale() ? femaleTalkClips : maleTalkClips, talkVariants, *talkSound);
}

void Zombie::PlayFootstepSound() { PlayOneOf(footstepClips, stepVariants, *footstepSound); }

void Zombie::PlayAttackSound() {
    talkSound->mute = true;
    attackSound->mute = false;
    IsFemale() ? PlayOneOf(femaleAttackClips, femaleAttackVariants, *attackSound)
               : PlayOneOf(maleAttackClips, maleAttackVariants, *attackSound);
}

void Zombie::PlayGetDamageSound() {
    talkSound->mute = attackSound->mute = true;
    PlayOneOf(IsFemale() ? femaleGetDamageClips : maleGetDamageClips, painVariants, *getDamageSound);
}

Routine Zombie::PlayDeathSound() {
    // The blood sounds at once, the cry after 0.2 seconds, the kill effect at 0.7 and the
    // dissolving at 3.7.
    talkSound->mute = footstepSound->mute = attackSound->mute = getDamageSound->mute = true;
    bloodSound->Play();
    co_await Seconds{untilCry};
    PlayOneOf(IsFemale() ? femaleDeathClips : maleDeathClips, deathVariants, *deathSound);
    co_await Seconds{untilKillEffect};
    killEffectSound->Play();
    co_await Seconds{untilDissolve};
    dissolveSound->Play();
}

}  // namespace game
