/*
 * Looks for a count in the game that has fallen below zero, and describes the first one found. It
 * reads the live inventory, then the shop's money, then the money kept in the preferences. The
 * inventory's fields are listed in tables of names and member pointers, so one loop for each
 * number type can check them all.
 */
#include "playtest/Counts.h"

#include <fmt/format.h>

#include "engine/platform/Preferences.h"
#include "game/UI/Shop/Shop.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace playtest {
namespace {

using game::InventoryCounts;

// Pairs a field with its name for the report. The number type is part of a member pointer's type,
// so whole and real counts need separate tables.
template <class Number>
struct Count {
    std::string_view name;
    Number InventoryCounts::*member;
};

// Makes the name from the field itself, so the two cannot drift apart. A new field is not picked
// up by itself: it has to be added to the table of its type.
#define COUNT(name) \
    { #name, &InventoryCounts::name }

// Every number of the inventory; none of them may fall below zero.
constexpr Count<int> wholeCounts[] = {
    COUNT(amountHealth),
    COUNT(amountArmor),
    COUNT(amountAxe),
    COUNT(amountAxeHits),
    COUNT(amountAxeHeadDamage),
    COUNT(amountAxeBodyDamage),
    COUNT(amountCrowbar),
    COUNT(amountCrowbarHeadDamage),
    COUNT(amountCrowbarBodyDamage),
    COUNT(amountElectricBaton),
    COUNT(amountElectricBatonHeadDamage),
    COUNT(amountElectricBatonBodyDamage),
    COUNT(amountPistol),
    COUNT(amountPistolBullets),
    COUNT(amountPistolSpareBullets),
    COUNT(amountPistolHeadDamage),
    COUNT(amountPistolBodyDamage),
    COUNT(amountRevolver),
    COUNT(amountRevolverBullets),
    COUNT(amountRevolverSpareBullets),
    COUNT(amountRevolverHeadDamage),
    COUNT(amountRevolverBodyDamage),
    COUNT(amountShotgun),
    COUNT(amountShotgunBullets),
    COUNT(amountShotgunSpareBullets),
    COUNT(amountShotgunHeadDamage),
    COUNT(amountShotgunBodyDamage),
    COUNT(amountСhainsaw),
    COUNT(amountAccumulator),
    COUNT(amountBattery),
    COUNT(amountBeefTin),
    COUNT(amountCanister),
    COUNT(amountCD1),
    COUNT(amountColbaCactus),
    COUNT(amountFuse),
    COUNT(amountIDCard1),
    COUNT(amountIDCard2),
    COUNT(amountKey1),
    COUNT(amountKey2),
    COUNT(amountKeycard),
    COUNT(amountLighter),
    COUNT(amountMedkit),
    COUNT(amountScrewdriver),
    COUNT(amountSpade),
    COUNT(amountTape),
    COUNT(amountValve),
    COUNT(amountWaterBottle),
    COUNT(amountWire),
    COUNT(amountWirecutter),
};

constexpr Count<float> realCounts[] = {
    COUNT(amountСhainsawFuel),
    COUNT(amountСhainsawDamage),
    COUNT(amountLighterCharge),
};

#undef COUNT

constexpr std::string_view moneyKey = "Amount Money";

}  // namespace

// Returns none if nothing is negative. An inventory or shop that does not exist at the moment is
// passed over, so this can be asked at any time the preferences are there.
std::optional<std::string> FindNegativeCount(World& world) {
    if (const game::PlayerInventory* inventory = game::PlayerInventory::instance.Get()) {
        for (const auto& [name, member] : wholeCounts) {
            // An `amountFuse` of -1 reads as `PlayerInventory.amountFuse -1`.
            if (inventory->*member < 0) return fmt::format("PlayerInventory.{} {}", name, inventory->*member);
        }
        for (const auto& [name, member] : realCounts) {
            // Not `< 0`, so that a count that has become NaN is caught too.
            if (!(inventory->*member >= 0))
                return fmt::format("PlayerInventory.{} {}", name, inventory->*member);
        }
    }
    if (const game::Shop* shop = game::Shop::instance.Get(); shop && shop->amountMoney < 0)
        return fmt::format("Shop.amountMoney {}", shop->amountMoney);
    // Checked apart from the shop, since the stored number may differ from the live one or exist
    // without a shop. A key that was never stored is no error.
    if (const std::optional<int> stored = world.Use<Preferences>().GetInt(moneyKey); stored && *stored < 0)
        return fmt::format("stored[\"{}\"] {}", moneyKey, *stored);
    return std::nullopt;
}

}  // namespace playtest
