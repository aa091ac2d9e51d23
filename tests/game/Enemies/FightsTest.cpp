/*
 * Plays whole fights by script, pairing each weapon with the small enemies and then with the boss.
 * Every pairing begins with Carry, which reinstalls the game, stores the weapon and its
 * ammunition, and only then loads the room. The fight command does the shooting, and the last line
 * of each script checks the outcome.
 */
#include "support/GameTest.h"

namespace game {
namespace {

/// Real weapons against real enemies, by fingers.
class FightsTest : public GameTest {
protected:
    void Carry(std::string_view weapon) {
        Reinstall();
        Play(R"(store "Amount {}" 1
                store "Amount Axe Hits" 60
                store "Amount Pistol Spare Bullets" 90
                store "Amount Revolver Spare Bullets" 60
                store "Amount Shotgun Spare Bullets" 40
                store "Amount Сhainsaw Fuel" 200.0
                load "Test Room")",
             weapon);
    }
};

// The chainsaw's name begins with a Cyrillic letter here and in the fuel's key above, so typing it
// in Latin would name a different key.
constexpr std::array weaponKeys{"Axe",      "Crowbar", "Electric Baton", "Pistol",
                                "Revolver", "Shotgun", "Сhainsaw"};

TEST_F(FightsTest, EachWeaponKillsEachSmallEnemyThatItCanHarm) {
    for (const std::string_view weapon : weaponKeys) {
        for (const std::string_view enemy : {"Zombie", "Snailfreak", "Snooplian", "Fungmoon"}) {
            if (weapon == "Pistol" && enemy == "Snailfreak") continue;
            SCOPED_TRACE(fmt::format("{} against {}", weapon, enemy));
            Carry(weapon);
            // Exactly one kill is expected, so the count has to start afresh for each pairing,
            // which is why Carry comes first.
            Play("spawn {} 2 0 6\nfight\nwait 0.2\nexpect PlayerStats.amountEnemiesKilled == 1", enemy);
        }
    }
}

TEST_F(FightsTest, EachWeaponKillsTheBoss) {
    for (const std::string_view weapon : weaponKeys) {
        SCOPED_TRACE(weapon);
        Carry(weapon);
        // The pistol does nothing to the crawlers that it throws.
        if (weapon == "Pistol") Play("set PlayerInventory.amountPistolBodyDamage 100");
        Play(R"(set PlayerController.noDamageState true
                spawn Demonspore 2 0 8
                fight
                expect Demonspor.deathState == true)");
    }
}

}  // namespace
}  // namespace game
