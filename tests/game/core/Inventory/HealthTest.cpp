/*
 * Hits, heals and kills the player by script and follows the result into the panel, the sounds,
 * the events and the mixer. Starting amounts are stored before the room loads, and later steps
 * build on the health that earlier ones left.
 */
#include "InventoryTest.h"
#include "engine/audio/Mixer.h"

namespace game {
namespace {

using HealthTest = InventoryTest;

TEST_F(HealthTest, ArmourTakesAWholeHitAndTheOverlayFollowsHealth) {
    Start({{"Health", 16}, {"Armor", 5}});
    // Armour of 5 absorbs the whole hit of 20. The next hit takes health from 16 to 15, where the
    // overlay appears, and healing 1 removes it. The hit of 50 is ignored, so the voice stays at
    // two plays.
    Play(R"(call PlayerController.GetDamage 20
            expect PlayerInventory.armorText.text == "0%"
            expect PlayerInventory.amountHealth == 16
            expect PlayerInventory.bloodPanelState == false
            call PlayerController.GetDamage 1
            expect PlayerInventory.bloodPanelState == true
            set PlayerController.noDamageState true
            call PlayerController.GetDamage 50
            expect PlayerController.voiceGetDamageSound.plays == 2
            call PlayerInventory.AddHealth 1
            expect PlayerInventory.healthText.text == "16%"
            expect PlayerInventory.bloodPanelState == false)");
}

TEST_F(HealthTest, TheBandGoesToThePictureAndToLevelEvents) {
    Start();
    struct Band {
        int health;
        int picture;
        std::string_view name;
    };
    // A border belongs to the band above it: 80 is still in 80-100 and 79 is not. Zero falls into
    // the lowest band.
    for (const Band& band : {Band{100, 4, "80-100"}, Band{80, 4, "80-100"}, Band{79, 3, "60-80"},
                             Band{20, 1, "20-40"}, Band{0, 0, "1-20"}}) {
        Play(R"(set PlayerInventory.amountHealth {}
                call PlayerInventory.UpdateAmountHealth
                call AnalyticsEvents.SendLevelEvent Ended Here
                expect AnalyticsEvents.amountHealth == "{}")",
             band.health, band.name);
        EXPECT_EQ(Inventory().healthPanel->sprite, Inventory().healthPanels[band.picture]);
    }
}

TEST_F(HealthTest, DeathComesOnceWithItsVoiceHeardAndAReviveUndoesIt) {
    Start({{"Health", 10}});
    Play(R"(call PlayerController.GetDamage 25
            call PlayerController.GetDamage 25
            wait 1
            expect PlayerInventory.amountHealth == 0
            expect events["Player_Death"] == 1
            expect PlayerController.voiceDeathSound.plays == 1
            expect PlayerController.voiceDeathSound.bypassMixer == true
            expect "Death Window".active == true
            expect "HUD Canvas".active == false)");
    // The master volume is down at this point, which is why the death voice has to bypass the
    // mixer.
    const Mixer& mixer = GetWorld().Use<Mixer>();
    EXPECT_EQ(mixer.Parameter(Mixer::masterVolume), -80);
    Play(R"(call PlayerController.Revive
            wait 1
            expect PlayerController.playerCameraTransform.localPosition.y == 0.9
            expect "Death Window".active == false
            tap "Pause Button")");
    EXPECT_EQ(mixer.Parameter(Mixer::masterVolume), 0);
}

}  // namespace
}  // namespace game
