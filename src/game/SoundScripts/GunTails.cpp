/*
 * Chooses the tail of a gunshot from where the player is. The trigger volumes put themselves in
 * the static `current` references, and `RevolverShot` reads these through `CurrentTail` at the
 * moment of the shot, asking `TailGunScript` before `ChekRoom`.
 */
#include "game/SoundScripts/GunTails.h"

#include "engine/assets/Assets.h"
#include "game/SoundScripts/SoundEvents.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> tailEvents{"", "Room Tail", "Hall Tail"};

int CurrentTail() {
    if (TailGunScript::current) return TailGunScript::current->ParametrTail;
    return ChekRoom::current ? ChekRoom::current->SwitchGunTail : 0;
}

}  // namespace

void ChekRoom::Describe(Type<ChekRoom>& type) { type.FIELD(SwitchGunTail).OPERATION(StopSnapInstance); }

void ChekRoom::OnStart() {
    if (SwitchGunTail != 0) current = *this;
}

void ChekRoom::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    SwitchGunTail = 1;
    current = *this;
}

void ChekRoom::StopSnapInstance() {
    // A room that another has since replaced must not clear the newer one.
    if (current.Get() == this) current = nullptr;
}

void TailGunScript::Describe(Type<TailGunScript>& type) { type.FIELD(ParametrTail); }

void TailGunScript::Validate() const {
    // `RevolverShot` uses this number as an index with `at`, which throws for anything outside 0
    // to 2.
    if (ParametrTail < 0 || ParametrTail >= std::ssize(tailEvents)) {
        throw Fault("'ParametrTail' must be 0 (open air), 1 (a room) or 2 (a hall)");
    }
}

void TailGunScript::OnTriggerStay(Collider& other) {
    // Claimed again on each call, so that where two volumes overlap, leaving one lets the other
    // take over.
    if (other.HasTag("Player")) current = *this;
}

void TailGunScript::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player") && current.Get() == this) current = nullptr;
}

void RevolverShotScript::Describe(Type<RevolverShotScript>& type) {
    type.FIELD(tailSound).OPERATION(RevolverShot);
}

void RevolverShotScript::RevolverShot() {
    const std::string_view event = tailEvents.at(static_cast<std::size_t>(CurrentTail()));
    if (!event.empty()) Use<SoundEvents>().Play(event, *tailSound);
}

}  // namespace game
