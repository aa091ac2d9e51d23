/*
 * Keeps clip players running while they have something to do, and shows their samples on their
 * objects. Wake puts a live player on the list of Animations, which in each frame moves the
 * players' time on, then has them apply what they reached, and last drops those at rest. Events
 * reach the object's components by the operation's name. Check goes through a clip's tracks, bones
 * and events ahead of play and fails where a target is lacking.
 */
#include "engine/animation/Animated.h"

#include <algorithm>

#include "engine/animation/Skeleton.h"
#include "engine/world/World.h"

namespace engine {
namespace {

void CheckCall(SceneObject& object, const Clip::Call& call) {
    const std::string& name = call.operation.text;
    bool heard = false;
    for (const auto& component : object.Components()) {
        const TypeInfo& type = *component->Class().type;
        // Components without the operation are passed over; one that has it is enough.
        if (!type.FindOperation(name)) continue;
        type.Invoke(nullptr, name, call.arguments, {&object.GetWorld(), &object, true});
        heard = true;
    }
    if (!heard) throw Fault("no component of \"{}\" has the operation '{}'", object.FullPath(), name);
}

}  // namespace

void Animated::Wake() {
    awake = true;
    // The flag keeps a player from standing on the list twice and so from being advanced twice in
    // a frame.
    if (IsLive() && !std::exchange(listed, true)) Use<Animations>().players.emplace_back(this);
}

void Animated::Show(std::span<const ClipSample> samples) {
    const auto hasBones = [](const ClipSample& sample) { return !sample.clip->bones.empty(); };
    // Looked for only once bones are needed; from then on the skeleton gets every set of samples,
    // even one without bones.
    if (!skeleton && std::ranges::any_of(samples, hasBones)) skeleton = Object().Find<Skeleton>();
    if (skeleton) skeleton->Show(samples);
    fields.Apply(Object(), samples);
}

void Animated::Send(const Clip::Cue& event) const {
    for (const auto& [operation, arguments] : event.calls) {
        for (const auto& component : Object().Components()) component->Call(operation.text, arguments);
    }
}

void Animated::Check(const Clip& clip) const {
    AnimatedFields::Check(Object(), clip);
    if (!clip.bones.empty()) {
        const auto* moved = Object().Find<Skeleton>();
        if (!moved) throw Fault("a clip with bones needs a Skeleton on the object that plays it");
        moved->Check(clip);
    }
    for (const Clip::Cue& event : clip.events) {
        for (const Clip::Call& call : event.calls) call.operation.Blame([&] { CheckCall(Object(), call); });
    }
}

void Animations::OnAnimate() {
    // By index: events and fields may wake more players. One that a field wakes is only shown in this frame.
    for (std::size_t i = 0; i < players.size(); ++i) {  // NOLINT(*-loop-convert)
        if (Animated* player = players[i].Get()) Advance(*player);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {  // NOLINT(*-loop-convert)
        Animated* player = players[i].Get();
        // Asked again, as an event in the first round may have taken the player out of play.
        if (player && player->IsLive()) player->Guard([&] { player->Apply(); });
    }
    std::erase_if(players, [](const Ref<Animated>& player) {
        // Clearing the flag along with the entry is what lets Wake add the player again later.
        if (player) player->listed = player->awake && player->IsLive();
        return !player || !player->listed;
    });
}

void Animations::Advance(Animated& player) const {
    const float seconds = player.realTime ? world.clock.realDelta : world.clock.delta;
    // When no time has passed, awake stays as it is, so a paused player keeps its place on the
    // list.
    if (seconds <= 0 || !player.IsLive() || player.Object().IsDoomed()) return;
    // Cleared before the call and not after it: an event sent from within may wake this very
    // player, and that must outlast a false result.
    player.awake = false;
    if (player.Advance(seconds)) player.awake = true;
}

}  // namespace engine
