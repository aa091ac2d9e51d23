/*
 * Muffles the sources in the object's tree together, from one shared look at the camera.
 * `OnCreate` gathers them; `OnFrame` renews `occluded` at intervals and glides the sources towards
 * it in the frames between.
 */
#include "game/SoundScripts/ZombieSoundScript.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "game/SoundScripts/SoundEvents.h"

namespace game {
namespace {

/// A crowd cannot afford a ray each in every frame.
constexpr float lookSeconds = 0.25F;

}  // namespace

void ZombieSoundScript::Describe(Type<ZombieSoundScript>& type) {
    type.Extends<Occludable>().FIELD(Male).FIELD(ZombieClass).FIELD(isagressive).FIELD(biting).FIELD(isdead);
    type.FIELD(dragSound).FIELD(occluded).FIELD(untilNextLook).OPERATION(Walk);
}

void ZombieSoundScript::OnCreate() {
    for (AudioSource* source : Object().FindAllInTree<AudioSource>()) sources.emplace_back(*source);
}

void ZombieSoundScript::OnFrame() {
    untilNextLook -= DeltaTime();
    if (untilNextLook <= 0) {
        untilNextLook = lookSeconds;
        const auto heard = [&](const Ref<AudioSource>& source) { return source && IsHeard(*source); };
        // One line serves the whole zombie. While no source is heard none is cast, and `occluded`
        // keeps its last value.
        if (std::ranges::any_of(sources, heard)) occluded = IsOccluded(dragSound->Object().Position());
    }
    // The drag source stands for the rest, which move by the same steps, so it has to be one of
    // `sources`. Once it arrives, the loop is skipped.
    if (dragSound->Muffle() == (occluded ? 1.0F : 0.0F)) return;
    for (const Ref<AudioSource>& source : sources) {
        if (source) Muffle(*source, occluded);
    }
}

void ZombieSoundScript::Walk() {
    if (!ZombieClass->IsDead()) Use<SoundEvents>().Play("Zombie Drag", *dragSound);
}

}  // namespace game
