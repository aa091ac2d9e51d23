/*
 * Puts weapons in the right hand and keeps the HUD in step with them. Taking or putting away a
 * weapon updates the ammunition panel and the fire and chainsaw buttons, according to its row in
 * `weapons`. The weapons of a group share a button place, where `ShowNextButton` offers the next
 * owned one after the weapon in hand.
 */
#include <algorithm>

#include "game/UI/Settings/Settings.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {
namespace {

const Weapon& WeaponOf(std::string_view key) { return *std::ranges::find(weapons, key, &Weapon::key); }

std::span<const Weapon> MembersOf(WeaponGroup group) {
    // The binary search needs the rows of `weapons` sorted by group in the order of the enum; a
    // row placed out of order could be missed.
    return std::ranges::equal_range(weapons, group, {}, &Weapon::group);
}

/// The fire button follows the hand only in the mode in which just the guns wait for it.
void ShowFireButton(bool shown) {
    Settings& settings = *Settings::instance;
    if (settings.shotButtonState != 1) return;
    shown ? settings.ShotButtonActive() : settings.ShotButtonNotActive();
}

}  // namespace

void PlayerInventory::TakeWeapon(std::string_view key) {
    const Weapon& weapon = WeaponOf(key);
    if (PlayerTrigger::instance) PlayerTrigger::instance->attackState = false;
    TakeRightItem(this->*KindOf(key).model);
    if (weapon.group != WeaponGroup::chainsaw) {
        // Runs after the weapon is in the hand, as the search for the next one starts from there.
        ShowNextButton(weapon.group);
        chainsawAttackButton->SetActive(false);
    }
    ShowAmmunitionPanel(weapon);
    ShowFireButton(weapon.group == WeaponGroup::firearms);
}

void PlayerInventory::ShowAmmunitionPanel(const Weapon& weapon) {
    amountBulletsPanel->SetActive(weapon.text != nullptr);
    // Rows without a label, such as the crowbar's, have no sprite either, so returning here also
    // keeps a null member pointer from being followed.
    if (!weapon.text) return;
    amountBulletsImage->sprite = this->*weapon.sprite;
    for (const Weapon& each : weapons) {
        if (each.text) (this->*each.text)->SetEnabled(each.text == weapon.text);
    }
    reloadWeaponButton->SetActive(weapon.group == WeaponGroup::firearms);
}

void PlayerInventory::PutWeaponAway(std::string_view key) {
    const Weapon& weapon = WeaponOf(key);
    NotTakeRightItem();
    if (weapon.text) amountBulletsPanel->SetActive(false);
    if (weapon.group == WeaponGroup::firearms) ShowFireButton(false);
    if (weapon.group == WeaponGroup::chainsaw) chainsawAttackButton->SetActive(false);
}

void PlayerInventory::DestroyAxe() {
    PutWeaponAway("Axe");
    UseUp(axeItem);
}

int PlayerInventory::Owned(const Weapon& weapon) const { return this->*KindOf(weapon.key).amount; }

void PlayerInventory::ShowNextButtonBeside(std::string_view key) { ShowNextButton(WeaponOf(key).group); }

void PlayerInventory::ShowNextButton(WeaponGroup group) {
    const std::span<const Weapon> members = MembersOf(group);
    // Falls back to the held weapon when the search finds none that is owned; its button is then
    // switched off below.
    const Weapon* shown = nullptr;
    std::size_t first = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!InRightHand(this->*KindOf(members[i].key).model)) continue;
        shown = &members[i];
        first = i + 1;
    }
    for (std::size_t step = 0; step < members.size(); ++step) {
        // Wraps round the group: with all three melee weapons owned, holding the axe (index 1)
        // starts at 2 and offers the baton, and holding the baton starts at 3, which wraps to the
        // crowbar. The held weapon comes last, so it is offered only if no other is owned.
        const Weapon& candidate = members[(first + step) % members.size()];
        if (Owned(candidate) < 1) continue;
        shown = &candidate;
        break;
    }
    for (const Weapon& member : members) {
        if (shown || Owned(member) == 0)
            (this->*member.button)->SetActive(&member == shown && Owned(member) != 0);
    }
}

void PlayerInventory::GetWeaponButtonsState() {
    for (const WeaponGroup group : {WeaponGroup::melee, WeaponGroup::firearms, WeaponGroup::chainsaw}) {
        const std::span<const Weapon> members = MembersOf(group);
        const auto first = std::ranges::find_if(members, [&](const Weapon& each) { return Owned(each) > 0; });
        // Only switches buttons on; those of the other members are left as they are.
        if (first != members.end()) (this->*first->button)->SetActive(true);
    }
}

}  // namespace game
