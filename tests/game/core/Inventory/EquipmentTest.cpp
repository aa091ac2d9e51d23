/*
 * Drives weapons through their buttons, the fire button, wear, reloads and long random sequences
 * of actions. Start stores the amounts before it loads the room, so every test sets its weapons
 * and rounds there. The last test relies on Rounds, the sum of magazine and spare, which a reload
 * must leave alone and a shot may lower by one.
 */
#include "InventoryTest.h"

namespace game {
namespace {

class EquipmentTest : public InventoryTest {
protected:
    // The keys come out in the order of the weapons table, not in the order of taking, and
    // expected lists must follow it.
    static Keys ShownButtons() {
        Keys keys;
        for (const Weapon& weapon : weapons) {
            if ((Inventory().*weapon.button)->IsActive()) keys.emplace_back(weapon.key);
        }
        return keys;
    }

    static int Rounds(const Gun& gun) { return Inventory().*gun.magazine + Inventory().*gun.spare; }
};

using testing::ElementsAre;

TEST_F(EquipmentTest, EachGroupsButtonCyclesThroughWhatIsOwned) {
    Start({{"Axe", 1}, {"Crowbar", 1}, {"Electric Baton", 1}, {"Pistol", 1}, {"Shotgun", 1}});
    EXPECT_THAT(ShownButtons(), ElementsAre("Crowbar", "Pistol"));
    // A button gives its weapon and then makes way for the next one owned in its group, so the
    // blades wrap from Electric Baton back to Crowbar. After the last tap the Pistol is held and
    // the Shotgun is offered; removing the Shotgun brings the Pistol's own button back.
    for (const char* key : {"Crowbar", "Axe", "Electric Baton", "Crowbar", "Pistol", "Shotgun", "Pistol"})
        Play("tap \"{0} Button\"\nexpect PlayerInventory.takenRightItem == \"{0}\"", key);
    EXPECT_THAT(ShownButtons(), ElementsAre("Axe", "Shotgun"));
    Play("call PlayerInventory.RemoveItem Shotgun 0");
    EXPECT_THAT(ShownButtons(), ElementsAre("Axe", "Pistol"));
    Play("call PlayerInventory.RemoveItem Pistol 0");
    EXPECT_THAT(ShownButtons(), ElementsAre("Axe"));
}

TEST_F(EquipmentTest, TheFireButtonAndThePanelFollowTheHand) {
    Start({{"Pistol", 1}, {"Pistol Bullets", 12}, {"Pistol Spare Bullets", 34}, {"Crowbar", 1}});
    // The fire button needs both the setting and a gun in hand: the Pistol alone does not show it,
    // and the Crowbar hides it again. Settings and items are saved separately, and both must
    // survive the load for it to show afterwards.
    Play(R"(tap "Pistol Button"
            expect PlayerInventory.amountPistolBulletsText.text == "12/34"
            expect PlayerInventory.amountAxeHitsText.enabled == false
            expect "Shot Button".active == false
            call Settings.ShotButtonSetState
            expect UIManager.buttonSound.plays == 1
            expect "Shot Button".active == true
            tap "Crowbar Button"
            expect "Shot Button".active == false
            expect PlayerInventory.amountBulletsPanel.active == false
            tap "Pistol Button"
            call Settings.SaveSettings
            call PlayerInventory.SaveItems
            load "Test Room"
            expect "Shot Button".active == true
            call PlayerInventory.RemoveItem Pistol 1
            expect "Shot Button".active == false
            expect PlayerInventory.amountBulletsPanel.active == false)");
}

TEST_F(EquipmentTest, AWornOutAxeLeavesNoTrace) {
    Start({{"Axe", 1}, {"Crowbar", 1}});
    // The axe is destroyed while held, so the save that follows must clear the name of the right
    // hand as well as the amount.
    Play(R"(call PlayerInventory.TakeAxe
            call PlayerInventory.DestroyAxe
            call PlayerInventory.SaveItems
            expect stored["Amount Axe"] == 0
            expect stored["Right Item Saved Name"] == none
            expect PlayerInventory.amountBulletsPanel.active == false)");
    EXPECT_THAT(Cells(), ElementsAre("Crowbar"));
    EXPECT_THAT(ShownButtons(), ElementsAre("Crowbar"));
}

TEST_F(EquipmentTest, ReloadsTakeTheirTimeAndNoMoreThanThereIs) {
    // The counter is read twice, 0.2 seconds before the given time is up and 0.15 after it.
    struct Case {
        std::string_view gun;
        int magazine, spare;
        float seconds;
        std::string_view justBefore, after;
    };
    // A Pistol at 5/30 takes the 12 it lacks and ends at 17/18, while one at 0/10 gets all 10. The
    // Shotgun fills round by round: from 3/10 it shows 6/7 just before the end and 7/6 after it.
    for (const Case& each :
         {Case{"Pistol", 5, 30, 2, "5/30", "17/18"}, Case{"Pistol", 0, 10, 2, "0/10", "10/0"},
          Case{"Revolver", 2, 3, 2.5F, "2/3", "5/0"}, Case{"Shotgun", 3, 10, 2.5F, "6/7", "7/6"},
          Case{"Shotgun", 5, 1, 1, "5/1", "6/0"}}) {
        Start({{each.gun, 1},
               {fmt::format("{} Bullets", each.gun), each.magazine},
               {fmt::format("{} Spare Bullets", each.gun), each.spare}});
        Play("call PlayerInventory.Take{}", each.gun);
        // With an empty magazine nothing is tapped, since taking the gun must start the reload by
        // itself.
        if (each.magazine > 0) Play(R"(tap "Reload Button")");
        // In every case the magazine is full or the spare is gone by the last tap, so it must not
        // start another reload.
        Play(R"(wait {1}
                expect PlayerInventory.weaponReloadState == true
                expect PlayerInventory.amount{0}BulletsText.text == "{2}"
                wait 0.35
                expect PlayerInventory.amount{0}BulletsText.text == "{3}"
                until PlayerInventory.weaponReloadState == false 1
                tap "Reload Button"
                expect PlayerInventory.weaponReloadState == false)",
             each.gun, each.seconds - 0.2F, each.justBefore, each.after);
    }
}

TEST_F(EquipmentTest, NoOrderOfTapsJamsAGunOrBreaksItsCounts) {
    // Repeated entries weigh the draw: a shot comes up three times as often as a pause.
    const std::array actions{"call PlayerInventory.TakePistol",
                             "call PlayerInventory.TakeRevolver",
                             "call PlayerInventory.TakeShotgun",
                             "call PlayerInventory.TakeCrowbar",
                             "call PlayerInventory.NotTakeItem Pistol",
                             "call PlayerInventory.ReloadWeapon",
                             "call PlayerInventory.ReloadWeapon",
                             "call PlayerTrigger.Shot",
                             "call PlayerTrigger.Shot",
                             "call PlayerTrigger.Shot",
                             "call Functions.Pause",
                             "call Functions.Play",
                             "call Functions.Play",
                             "frames 1",
                             "wait 0.45",
                             "wait 0.45",
                             "wait 1.1"};
    Play(R"(store "Shot Button State" 1)");
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A failure names its seed, with which the same run can be repeated.
        SCOPED_TRACE(seed);
        Random dice(seed);
        // Below leaves out its bound, as the index into the actions also needs, so the Revolver
        // starts with 0 to 6 rounds.
        Start({{"Pistol Bullets", dice.Below(3)},
               {"Revolver Bullets", dice.Below(7)},
               {"Shotgun Bullets", dice.Below(8)},
               {"Pistol Spare Bullets", 60},
               {"Revolver Spare Bullets", 60},
               {"Shotgun Spare Bullets", 60}});
        for (int tap = 0; tap < 80; ++tap) {
            const std::array before{Rounds(*guns[0]), Rounds(*guns[1]), Rounds(*guns[2])};
            const std::string action = actions.at(static_cast<std::size_t>(dice.Below(actions.size())));
            Play(action);
            for (std::size_t i = 0; i < guns.size(); ++i) {
                const Gun& gun = *guns[i];
                ASSERT_THAT(Inventory().*gun.magazine,
                            testing::AllOf(testing::Ge(0), testing::Le(gun.capacity)));
                // A shot may cost one round or none, and every other action must cost nothing,
                // even if it cuts a reload short.
                ASSERT_THAT(before[i] - Rounds(gun), testing::AnyOf(0, action.ends_with("Shot") ? 1 : 0));
            }
        }

        // Taking a gun anew would hide a jam.
        if (!Inventory().HeldGun()) Inventory().TakeShotgun();
        const Gun& gun = *Inventory().HeldGun();
        // Time has to run again, and any reload under way has to end, before the rounds are
        // counted.
        Play("call Functions.Play\nwait 7");
        const int rounds = Rounds(gun);
        Play("call PlayerTrigger.Shot\nwait 2\ncall PlayerInventory.ReloadWeapon\nwait 5");
        EXPECT_EQ(Rounds(gun), rounds - 1);
        // A full magazine can be expected only as long as the 60 spare rounds have not run out.
        EXPECT_EQ(Inventory().*gun.magazine, gun.capacity);
        EXPECT_FALSE(Inventory().weaponReloadState);
    }
}

}  // namespace
}  // namespace game
