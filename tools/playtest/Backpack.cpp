/*
 * Works the backpack by touch, as a player would: open it, scroll to a cell, select it, tap
 * "take". `Heal` and `Arm` read the inventory directly to choose an item, then take it by those
 * same touches. Both go through a fixed order of preference and stop at the first item that will
 * do.
 */
#include "playtest/Backpack.h"

#include "engine/ui/Inspection.h"
#include "engine/world/Screen.h"
#include "game/core/Inventory/ItemKinds.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "playtest/Fingers.h"

namespace playtest {
namespace {

using game::PlayerInventory;

constexpr int mostScrolls = 8;
constexpr float scrollShare = 0.2F;  // of the screen's height

bool Owns(std::string_view key) { return (*PlayerInventory::instance).*game::KindOf(key).amount > 0; }

}  // namespace

void SelectInBackpack(Session& session, std::string_view key) {
    const Toggle& toggle = *PlayerInventory::instance->inventoryButton;
    if (!toggle.IsOn()) Press(session, toggle.Object());
    const SceneObject& cell = session.Object(fmt::format("{} Slot", key));
    const Vec2 stroke{0, session.GetWorld().Use<Screen>().Size().y * scrollShare};
    // Looks again after each drag and stops once a finger can reach the cell. The limit allows 8 *
    // 0.2 = 1.6 screen heights in all.
    for (int i = 0; i < mostScrolls && !FindFingerSpot(cell).pixel; ++i) {
        Drag(session, session.Object("Inventory View"), stroke);
    }
    Press(session, cell);
}

void TakeFromBackpack(Session& session, std::string_view key) {
    SelectInBackpack(session, key);
    Press(session, session.Object("Take Item"));
}

bool Heal(Session& session) {
    for (const std::string_view key : {"Medkit", "Beef Tin", "Water Bottle"}) {
        if (!Owns(key)) continue;
        TakeFromBackpack(session, key);
        return true;
    }
    return false;
}

bool Arm(Session& session, bool againstCrawler) {
    const PlayerInventory& has = *PlayerInventory::instance;
    // Best first. Loaded and spare rounds both count, and the pistol is ruled out against a
    // crawler.
    const std::pair<std::string_view, bool> weapons[] = {
        {"Shotgun", has.amountShotgunBullets > 0 || has.amountShotgunSpareBullets > 0},
        {"Revolver", has.amountRevolverBullets > 0 || has.amountRevolverSpareBullets > 0},
        {"Pistol", (has.amountPistolBullets > 0 || has.amountPistolSpareBullets > 0) && !againstCrawler},
        {"Axe", has.amountAxeHits > 0},
        {"Electric Baton", true},
        {"Crowbar", true},
        {"Сhainsaw", has.amountСhainsawFuel > 0},
    };
    // The hand is checked before the backpack, so a usable crowbar in hand is kept even if a
    // loaded shotgun is owned.
    for (const auto& [key, harms] : weapons) {
        if (harms && game::InRightHand(has.*game::KindOf(key).model)) return false;
    }
    for (const auto& [key, harms] : weapons) {
        if (!harms || !Owns(key)) continue;
        TakeFromBackpack(session, key);
        return true;
    }
    throw Fault("expected a weapon to fight with, found none");
}

}  // namespace playtest
