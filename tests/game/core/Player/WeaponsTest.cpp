/*
 * Plays each weapon in a small room against a zombie or a barricade, and checks what it hits, what
 * it spends and what state it is left in. Begin starts a new game with the chosen weapon in hand,
 * Face puts a zombie ahead and aims at it, and a script then taps buttons and checks values. Begin
 * must come before Face and Inventory, since both rely on the room it loads. The later tests build
 * their own scene or cross a restart, and so do without Begin.
 */
#include "engine/physics/Physics.h"
#include "game/Enemies/Zombie.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Weapons : public GameTest {
protected:
    /// A new game with every weapon, and ammunition for it. `key` is in the hand.
    void Begin(std::string_view key, int buttonMode = 0) {
        // The amounts are stored before the load, so that the room starts with them, while the
        // states on live objects are set after it. The first letter of Сhainsaw in these keys is
        // the Cyrillic С, as it is in the scene's names and in amountСhainsawFuel; typed with a
        // Latin C the name would not match. "Chainsaw Attack Button" has the Latin letter.
        Reinstall();
        for (const Weapon& weapon : weapons) Play("store \"Amount {}\" 1", weapon.key);
        Play(R"(store "Amount Axe Hits" 20
                store "Amount Pistol Bullets" 17
                store "Amount Revolver Bullets" 6
                store "Amount Shotgun Bullets" 7
                store "Amount Сhainsaw Fuel" 50.0
                store "Right Item Saved Name" "{}"
                load "Test Room"
                set PlayerController.noDamageState true
                set Settings.shotButtonState {}
                wait 0.4)",
             key, buttonMode);
        // The call passes no mode, so it has to come after the script has set shotButtonState.
        if (buttonMode != 0) Play("call Settings.ShotButtonActive");
    }

    /// A zombie that stays where it is, so far ahead of the player.
    Zombie& Face(float distance) {
        // The distance is added along the world's z to where the player stands now, so a test that
        // moves the player must do it before calling Face.
        const Vec3 body = Object("Player Rig/Player").Position();
        Play(R"(spawn Standing {} 0 {}
                aim Standing/Bones/Chest)",
             body.x, body.z + distance);
        return Object("Standing").Get<Zombie>();
    }

    // Looks the instance up at each call, as every Begin loads the room anew. It is dereferenced
    // unchecked, so it is for use once a room is loaded.
    static PlayerInventory& Inventory() { return *PlayerInventory::instance; }
};

TEST_F(Weapons, EachKillsAZombieInEachButtonMode) {
    // firstModeWithButton is the lowest button mode in which the weapon waits for a tap; below it,
    // aiming is enough. The pistol's 1 means that only mode 0 fires by itself, and the saw's 3
    // lies past the last mode, so it never waits.
    struct Case {
        const char* key;
        float distance;
        int firstModeWithButton;
    };
    for (const Case& weapon : {Case{"Axe", 1.2F, 2},
                               {"Crowbar", 1.2F, 2},
                               {"Electric Baton", 1.2F, 2},
                               {"Pistol", 6, 1},
                               {"Revolver", 6, 1},
                               {"Shotgun", 6, 1},
                               {"Сhainsaw", 1.2F, 3}}) {
        for (const int mode : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{} in mode {}", weapon.key, mode));
            Begin(weapon.key, mode);
            const Ref<Zombie> zombie = Face(weapon.distance);
            if (mode >= weapon.firstModeWithButton) {
                // After a second on target with the health still at 100, it is certain that aiming
                // alone did not attack. Then come up to four taps, 1.1 seconds apart so that each
                // attack can finish before the next.
                Play("wait 1\nexpect PlayerTrigger.gunpointState == true\nexpect Zombie.amountHealth == 100");
                for (int taps = 0; taps < 4 && !zombie->IsDead(); ++taps)
                    Play("tap \"Shot Button\"\nwait 1.1");
            } else {
                Play("until Zombie.amountHealth <= 0 4");
            }
            EXPECT_TRUE(zombie->IsDead());
        }
    }
}

TEST_F(Weapons, ASwingHitsOnceAtAnyFrameRateAndPlace) {
    for (const int fps : {15, 30, 120}) {
        for (const float place : {0.0F, -25.0F, 25.0F}) {
            for (const float distance : {0.75F, 1.35F}) {
                SCOPED_TRACE(fmt::format("{} fps at {}, {} away", fps, place, distance));
                options.framesPerSecond = fps;
                Begin("Axe", 2);
                // Moved after the load and before Face, which measures from the player's place.
                Object("Player Rig/Player").SetPosition({place, 0.82F, place});
                Face(distance);
                Play("tap \"Shot Button\"\nwait 1.2\nexpect PlayerTrigger.attackState == false");
                // Begin gives 20 hits. A swing that counted again on a later frame would leave 18
                // or fewer, and one that slipped between two frames would leave 20.
                EXPECT_EQ(Inventory().amountAxeHits, 19);
            }
        }
    }
}

TEST_F(Weapons, NothingAttacksBeyondItsReachOrWithoutMeans) {
    struct Case {
        const char* key;
        float distance;
        const char* change;
        const char* reticle;
    };
    // The first three weapons are too far away. The last two stand at 1.2, where they kill in the
    // first test, but have nothing left to spend. The reticle tells the cases apart: "Aim 3" for a
    // blade out of reach, "Aim 2" for the others.
    for (const Case& each : {Case{"Crowbar", 3, "", "Aim 3"},
                             {"Сhainsaw", 3, "", "Aim 3"},
                             {"Pistol", 25, "", "Aim 2"},
                             {"Axe", 1.2F, "set PlayerInventory.amountAxeHits 0", "Aim 2"},
                             {"Сhainsaw", 1.2F, "set PlayerInventory.amountСhainsawFuel 0", "Aim 2"}}) {
        SCOPED_TRACE(each.key);
        // The default mode 0 lets a weapon attack without a button, so a second of aiming is all
        // it would need.
        Begin(each.key);
        Play(each.change);
        Face(each.distance);
        Play(R"(wait 1
                expect Zombie.amountHealth == 100
                expect PlayerTrigger.attackState == false
                expect "{}".active == true)",
             each.reticle);
    }
}

TEST_F(Weapons, AShotIntoTheAirSpendsARoundAndADryGunClicksOnce) {
    Begin("Revolver", 1);
    // No zombie is spawned, so the first tap spends the only round and shows no hit marker. The
    // click of the empty gun comes with a delay: the count is still 0 right after the two taps,
    // and 1 two seconds later, so the second tap adds none.
    Play(R"(set PlayerInventory.amountRevolverBullets 1
            tap "Shot Button"
            expect PlayerInventory.amountRevolverBullets == 0
            expect "Hit Marker 1".active == false
            wait 1
            tap "Shot Button"
            tap "Shot Button"
            expect "Misfire Sound":AudioSource.plays == 0
            wait 2
            expect "Misfire Sound":AudioSource.plays == 1)");
}

TEST_F(Weapons, ThePistolsSlideLocksBackUntilItIsReloaded) {
    Begin("Pistol", 1);
    // The only round is fired with no spares, so the slide stays back at -0.035. The reload then
    // begins by itself when 20 spares appear, with no tap on its button, and takes 17 of them.
    Play(R"(set PlayerInventory.amountPistolBullets 1
            tap "Shot Button"
            wait 1
            expect Pose/Slide.localPosition.z == -0.035
            expect Hands/Pistol:FireWeapon.slideState == true
            set PlayerInventory.amountPistolSpareBullets 20
            wait 2.2
            expect Pose/Slide.localPosition.z == 0
            expect Hands/Pistol:FireWeapon.slideState == false
            expect PlayerInventory.amountPistolBullets == 17)");
}

TEST_F(Weapons, AReloadsClipEndsSoonAfterItsLastRoundIsIn) {
    for (const auto& [key, gun] :
         {std::pair{"Pistol", &pistolGun}, {"Revolver", &revolverGun}, {"Shotgun", &shotgunGun}}) {
        // One round, a few, and a full load, because the time may depend on the number missing.
        for (const int missing : {1, 4, gun->capacity}) {
            SCOPED_TRACE(fmt::format("{} short of {}", key, missing));
            Begin(key);
            // The arrow binds more tightly than the .* operator: gun->magazine is read first, as a
            // pointer to a member, and then applied to the inventory. One loop can so serve three
            // guns that keep their rounds in different members.
            Inventory().*gun->magazine -= missing;
            // More than the largest load, the pistol's 17, so the spares never cut a reload short.
            Inventory().*gun->spare = 30;
            // The time limit is the fixed part, plus the time per round for each one missing, plus
            // 0.8 seconds of leeway. A clip that ran on for longer would fail here even if the
            // rounds were in.
            Play(R"(tap "Reload Button"
                    expect PlayerInventory.weaponReloadState == true
                    until PlayerInventory.weaponReloadState == false {})",
                 gun->reloadSeconds + gun->shellSeconds * static_cast<float>(missing) + 0.8F);
            EXPECT_EQ(Inventory().*gun->magazine, gun->capacity);
        }
    }
}

TEST_F(Weapons, ABladeSwappedInMidSwingComesBackUnarmed) {
    Begin("Axe", 2);
    Face(1.2F);
    // Setting the damage trigger by hand stands for being in mid-swing. In mode 2 the axe does not
    // strike unasked, and the zombie is within its reach, so any health lost in this second would
    // come from a blade that was still armed.
    Play(R"(set Hands/Axe:EdgedWeapon.damageTriggerState true
            call PlayerInventory.TakePistol
            call PlayerInventory.TakeAxe
            wait 1
            expect Zombie.amountHealth == 100)");
}

TEST_F(Weapons, HidingTheHandsInMidShotOrMidReloadBlocksNoGun) {
    for (const char* button : {"Shot Button", "Reload Button"}) {
        SCOPED_TRACE(button);
        Begin("Revolver", 1);
        // The rounds are set to 2 once the arms are back, so the end does not depend on how far
        // the interrupted action got. A last count of 1 means that the second tap fired exactly
        // once; a gun still blocked would leave 2.
        Play(R"(set PlayerInventory.amountRevolverBullets 3
                set PlayerInventory.amountRevolverSpareBullets 10
                tap "{}"
                set Arms.active false
                wait 0.5
                set Arms.active true
                set PlayerInventory.amountRevolverBullets 2
                tap "Shot Button"
                wait 3
                expect PlayerInventory.amountRevolverBullets == 1)",
             button);
    }
}

TEST_F(Weapons, TheChainsawCutsABarricadeAndStopsWhenItsFuelIsGone) {
    Begin("Сhainsaw");
    Play(R"(spawn Usable 0 1.7 1.2
            set Usable.layer 15
            set Usable:InteractableObject.thisObject door
            set PlayerInventory.amountСhainsawFuel 10
            set "Chainsaw Attack Button".active true
            hold "Chainsaw Attack Button" 0.5
            expect Usable.layer == 2
            expect PlayerTrigger.attackState == false)");
    // Half a second burns 5 of the 10, so the saw uses 10 a second.
    EXPECT_NEAR(Inventory().amountСhainsawFuel, 5, 0.5);
    // A full second would burn 10 where about 5 are left, so this also shows that the fuel stops
    // at 0 and does not go below it.
    Play("hold \"Chainsaw Attack Button\" 1\nexpect PlayerInventory.amountСhainsawFuel == 0");
}

// The blade's ray starts at its tip and is 0.55 long: a hit box just within it is cut and sparks, one just
// beyond is not, while the run burns its fuel all the same. The tip is measured while the saw runs, thrust
// into the middle of the view.
TEST_F(Weapons, TheSawCutsOnlyWithinItsBladesReachOfTheTip) {
    struct Case {
        float gap;
        bool cut;
    };
    // The gaps lie 0.05 on either side of the reach, ten times the error allowed when the zombie's
    // place is checked below.
    for (const auto& [gap, cut] : {Case{0.5F, true}, Case{0.6F, false}}) {
        SCOPED_TRACE(fmt::format("{} beyond the tip", gap));
        Begin("Сhainsaw");
        // The saw is started by a call rather than by its button, and the zombie stands at 3, out
        // of reach, so that the tip can be measured with the saw already running and nothing cut
        // yet.
        Play(R"(expect "Hands/Сhainsaw":Сhainsaw.raycastDistance == 0.55
                spawn Standing 0 0 3
                set "Hands/Сhainsaw":Сhainsaw.cuttingBarricadeState true
                call "Hands/Сhainsaw":Сhainsaw.AttackStart
                wait 0.5
                expect Zombie.amountHealth == 100)");
        const Vec3 tip = Object("Hands/Сhainsaw/Lift/Pose/Cut").Position();
        const Vec3 ahead = Object("Hands/Сhainsaw").Forward();
        EXPECT_LT(glm::distance(tip, Object("Hands/Сhainsaw/Lift/Pose/Sparks").Position()), 0.1F)
            << "where the blade ends, and sparks";
        // A function and not a value, because the ray must be cast again after the zombie has
        // moved. It starts at the tip, so its distance is the gap itself.
        const auto nearest = [&] { return GetWorld().Use<Physics>().CastRay(tip, ahead, 5, LayerMask{7}); };
        // Asserted, since the hit is dereferenced just below.
        ASSERT_TRUE(nearest());
        SceneObject& zombie = Object("Standing");
        // Shifts the zombie along the blade by the difference: measured at 2 with a gap of 0.5
        // wanted, it comes 1.5 nearer. Measuring to the hit box rather than to the zombie's own
        // position leaves the box's thickness out of the sum.
        zombie.SetPosition(zombie.Position() + ahead * (gap - nearest()->distance));
        Play("frames 1");
        ASSERT_NEAR(nearest()->distance, gap, 0.005F);

        const float fuel = Inventory().amountСhainsawFuel;
        Play(R"(wait 0.5
                expect Zombie.amountHealth {} 100
                expect Hands/Сhainsaw/Lift/Pose/Sparks:Particles.isPlaying == {}
                expect PlayerTrigger.attackState == true)",
             cut ? "<" : "==", cut);
        // Half a second at 10 a second, the same whether or not anything was cut.
        EXPECT_NEAR(fuel - Inventory().amountСhainsawFuel, 5, 0.2F);
    }
}

// A fast chain on a loop of three: each link reaches its waypoint at once, and the fourth always finds the
// shared index past the last, puts it back to the first and stays where it is.
TEST_F(Weapons, TheChainsLinksShareOneWaypointAndTheOneThatFindsItPastTheLastWaits) {
    Play("load \"Test Room\"");
    // The links start well away from all three waypoints, so one that moved cannot be mistaken for
    // one that waited. From (5, 5, 5) to a waypoint is about 8.1, while a speed of 1000 covers
    // 16.7 in a sixtieth of a second.
    constexpr std::string_view yaml = R"(ChainSaw_Chain_Move:
  waypoints: [./A, ./B, ./C]
  chainSections: [./Link 1, ./Link 2, ./Link 3, ./Link 4]
  moveSpeed: 1000
children:
  - {name: A, position: [1, 0, 0]}
  - {name: B, position: [0, 1, 0]}
  - {name: C, position: [0, 0, 1]}
  - {name: Link 1, position: [5, 5, 5]}
  - {name: Link 2, position: [5, 5, 5]}
  - {name: Link 3, position: [5, 5, 5]}
  - {name: Link 4, position: [5, 5, 5]})";
    const auto loop =
        std::make_shared<const Template>(Template::Parse({"Loop", "Loop", std::string(yaml), GetWorld()}));
    GetWorld().Use<Scenes>().Spawn({"Loop", loop}, GetWorld().Root());
    // The second frame shows that the round begins again from the first waypoint, with each link
    // sent back to the place it already has.
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        Play("frames 1\nexpect Loop:ChainSaw_Chain_Move.waypointIndex == 0");
        EXPECT_EQ(Object("Loop/Link 1").Position(), Vec3(1, 0, 0));
        EXPECT_EQ(Object("Loop/Link 2").Position(), Vec3(0, 1, 0));
        EXPECT_EQ(Object("Loop/Link 3").Position(), Vec3(0, 0, 1));
        EXPECT_EQ(Object("Loop/Link 4").Position(), Vec3(5, 5, 5));
    }
}

TEST_F(Weapons, OneThatIsPickedUpByAimIsStillHeldAfterARestart) {
    // The crowbar at 3 is aimed at but not offered, while the shotgun at 1 is. The inventory is
    // saved by a call before the restart, and nothing is stored by hand afterwards, so the shotgun
    // in the hand can only come from that save.
    Play(R"(load "Test Room"
            spawn Items/Crowbar 0 0 3
            aim Items/Crowbar
            expect "Pick Up Button".active == false
            spawn Items/Shotgun 0 0 1
            aim Items/Shotgun
            tap "Pick Up Button"
            frames 2
            expect "Pick Up Button".active == false
            tap "Shotgun Button"
            call PlayerInventory.SaveItems)");
    Restart();
    Play(R"(load "Test Room"
            frames 2
            expect Hands/Shotgun.active == true
            expect "Aim 2":Image.sprite == "UI/Shotgun Reticle")");
}

TEST_F(Weapons, AtAWallTheHandsGoDown) {
    Begin("Pistol");
    // The obstacle stands 0.52 ahead at the height of the view. Switching it off has to bring the
    // hands back to exactly 0, not merely close to it.
    Play(R"(spawn Usable 0 1.7 0.52
            wait 0.6
            expect Arms/Hands.localPosition.y < -0.3
            set Usable.active false
            wait 0.6
            expect Arms/Hands.localPosition.y == 0)");
}

}  // namespace
}  // namespace game
