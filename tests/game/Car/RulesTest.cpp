/*
 * Plays through the rules around the car: its gauges, death and repair, zombies, barrels, road
 * chunks and marks. Most steps are script lines given to Play, where expect checks a value at once
 * and until waits for it up to a limit in seconds. C++ code steps in where a value has to be set
 * exactly or watched frame by frame. The level is loaded afresh by the fixture, with the engine at
 * a health of 200.
 */
#include "game/Car/CarTest.h"

namespace game {
namespace {

using CarRulesTest = CarTest;

TEST_F(CarRulesTest, TheGaugesFollowTheEngineHealth) {
    // One health and what the gauges show for it. The flags stand for the states of two animators,
    // Flashing or Calm and Bleeding or Healthy.
    struct Case {
        float health;
        const char* text;
        int badge;
        const char* band;
        bool flashing;
        bool bleeding;
    };
    // The cases sit on and beside the limits. The text drops the fraction, so 199.9 reads 199%. A
    // badge covers 40 points, as 160 / 40 = 4, and 200 keeps badge 4. A band includes its lower
    // end: 160 is in 160-180. Flashing starts at 150 and bleeding at 20, judged by the exact
    // health, so 150.5 reads 150% and is still calm.
    for (const Case& each :
         {Case{200, "200%", 4, ">= 200", false, false}, Case{199.9F, "199%", 4, "180-200", false, false},
          Case{160, "160%", 4, "160-180", false, false}, Case{150.5F, "150%", 3, "140-160", false, false},
          Case{150, "150%", 3, "140-160", true, false}, Case{40, "40%", 1, "40-60", true, false},
          Case{20, "20%", 0, "20-40", true, true}, Case{20.5F, "20%", 0, "20-40", true, false},
          Case{1, "1%", 0, "1-20", true, true}}) {
        SCOPED_TRACE(each.health);
        Car().engineHealth = each.health;
        // The band is read after a road event has been sent, while the other gauges follow the
        // health by themselves.
        Play(R"(wait 1
                call AnalyticsEvents.SendRoadEvent Trial
                expect CarSimpleConfig.engineHealthText.text == "{}"
                expect CarSimpleConfig.HPPanel.sprite == "UI/Health {}"
                expect AnalyticsEvents.amountHealth == "{}"
                expect CarSimpleConfig.restoreCarButtonAnimator.states[0] == {}
                expect CarSimpleConfig.UIAnimator.states[0] == {})",
             each.text, each.badge, each.band, each.flashing ? "Flashing" : "Calm",
             each.bleeding ? "Bleeding" : "Healthy");
    }
}

TEST_F(CarRulesTest, ADeadCarIsRepairedOnceAndThenHasOtherWaysOut) {
    // Anything below 1 is already dead and reads 0%. The paid repair takes effect between 1.8 and
    // 2.1 s after the tap.
    Car().engineHealth = 0.99F;
    Play(R"(frames 2
            expect CarSimpleConfig.carControlPanel.active == false
            expect timeScale == 1
            layout
            tap Mend
            tap "Pay For Repair"
            wait 1.8
            expect CarSimpleConfig.engineHealthText.text == "0%"
            wait 0.3
            expect CarSimpleConfig.engineHealthText.text == "200%"

            key R
            call Shop.FixCar 50
            expect timeScale == 0
            tap "Leave Repair"
            hold "Gas Pedal" 1
            expect Vehicle.speed > 10

            call Vehicle.DamageEngine 500
            frames 2
            tap Mend
            expect "Pay For Repair":Button.interactable == false
            tap "Leave Repair"
            expect CarSimpleConfig.carControlPanel.active == false
            tap "Car Death Panel/Ways Out/Restart"
            until Vehicle.engineHealth == 200 1
            wait 0.5
            tap "Car Pause Button"
            tap Continue
            tap "Restore Button"
            tap "Repair Window/Ways Out/To Menu"
            until scene == "Menu" 1
            expect events["Press_Button_Full_Restore_Car"] == 1)");
}

TEST_F(CarRulesTest, AZombieWalksUpAndStrikesTheEngineUntilItIsRunOver) {
    // The first strike costs the engine 200 - 192 = 8 points and leaves the player alive. The
    // second zombie stands in the car's way and dies of being hit.
    Play(R"(spawn Road/Zombies/Hunter 1.5 0 140
            until Vehicle.engineHealth < 200 15
            expect Vehicle.engineHealth == 192
            expect PlayerInventory.amountHealth > 0
            expect PlayerStats.amountEnemiesKilled == 0
            spawn Road/Zombies/Hobo 2.2 0 140
            hold "Gas Pedal" 2.5
            expect Road/Zombies/Hobo:Zombie.deathState == true)");
}

TEST_F(CarRulesTest, TheSpeedometerChangesAtMostOncePerPeriodAndOnlyWhileTheEngineRuns) {
    Play("set CarSimpleConfig.UpdateSpeedTime 0.5");
    Keyboard().Down("W");
    const auto speedometer = [&] { return Play("get CarSimpleConfig.CurrentSpeedText.text"); };
    std::string shown = speedometer();
    std::vector<int> changes;
    // 120 frames are 2 s, long enough for at least three changes that are half a second apart.
    for (int frame = 0; frame < 120; ++frame) {
        session->RunFrames();
        const std::string now = speedometer();
        if (now != shown) changes.push_back(frame);
        shown = now;
    }
    ASSERT_GE(changes.size(), 3U);
    // 30 frames at 60 a second are the period of 0.5 s set above.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_GE(changes[i] - changes[i - 1], 30);

    Play("set CarSimpleConfig.engineRunningStatus false\nwait 2");
    // The car still rolls at more than 20 km/h, so the text stands still because the engine is off
    // and not because the speed is.
    EXPECT_EQ(speedometer(), shown);
    EXPECT_GT(Car().Speed(), 20);
}

TEST_F(CarRulesTest, OnlyAFastCarBlowsUpABarrel) {
    // After 0.7 s of gas the car reaches the barrel too slowly to set it off, so it is blown up by
    // hand to clear the way. The second stands farther on and is met after a longer run. The
    // engine then has 145 of its 200 points left.
    Play(R"(spawn Road/Barrel 2.2 0.02 134
            hold "Gas Pedal" 0.7
            wait 2
            expect Road/Barrel.tag == "Barrel"
            expect Vehicle.engineHealth == 200
            call Road/Barrel:Barrel.Explode
            frames 2
            spawn Road/Barrel 2.2 0.02 165
            hold "Gas Pedal" 4.5
            expect Vehicle.engineHealth == 145
            expect count(Barrel) == 1)");
}

TEST_F(CarRulesTest, AChunkThatIsMissingOrStillLoadingCanBeReleased) {
    // Chunk 2 is released once before it was ever asked for and once right after, with no frame in
    // between for it to finish loading. Chunk 1 is released twice in a row. None of this may
    // disturb chunk 3, which is still expected in the list at its own place.
    Play(R"(call RoadChunkSpawner.DestroyChunk 0
            call RoadChunkSpawner.DestroyChunk 2
            call RoadChunkSpawner.SpawnChunk 2
            call RoadChunkSpawner.DestroyChunk 2
            call RoadChunkSpawner.SpawnChunk 3
            call RoadChunkSpawner.DestroyChunk 1
            call RoadChunkSpawner.DestroyChunk 1
            frames 3
            expect count(Strip) == 3
            expect RoadChunkSpawner.spawnedChunks[2].object.position.z == 2002)");
}

TEST_F(CarRulesTest, AMarkActsOnlyOnce) {
    // The car is set down before and behind the mark twice over. The second passage must neither
    // send the event again nor add another chunk.
    for (const float z : {690.0F, 702.0F, 690.0F, 702.0F}) {
        Car().PutAt({-14, 0, z}, FromEuler({0, 0, 0}));
        Play("wait 0.1");
    }
    Play("expect events[\"On_Road_Chunk_Spawn_1\"] == 1\nexpect RoadChunkSpawner.spawnedChunks.size == 2");
}

TEST_F(CarRulesTest, TheBodyThatRidesInTheCarTakesNoSteps) {
    Play("drive \"Mark 1\"\nexpect Player/Steps:FootstepSounds.DistanceTravelled == 0");
    // A step on the road would ask for a cement sound, and the log would name it as absent from
    // the loaded banks.
    EXPECT_EQ(log.Count("no loaded bank has the sound event \"Cement"), 0);
}

}  // namespace
}  // namespace game
