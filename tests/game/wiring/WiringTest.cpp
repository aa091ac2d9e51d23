/*
 * Checks the components that connect a condition in the scene to an action: When, WhenEnabled,
 * WhenDestroyed, WhenEntered and Hazard. A test writes such a component as YAML, spawns it into
 * the "Test Room" and changes the game by script. Most read the result from two sources, "Yes" for
 * do and "No" for else, whose play counts keep growing through a test, so each expected pair is a
 * running total.
 */
#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Each case leaves its trace on two sound sources, which count how often they were played.
class WiringTest : public GameTest {
protected:
    WiringTest() {
        Play(R"(load "Test Room")");
        Add("Yes", "AudioSource: {clip: Interface/Click}");
        Add("No", "AudioSource: {clip: Interface/Click}");
        Add("Switch", "tag: Switch");
    }

    // The YAML is parsed into a shared template and spawned under the world's root, as a scene's
    // own template would be.
    SceneObject& Add(const std::string& name, const std::string& yaml) {
        const auto parsed = std::make_shared<const Template>(Template::Parse({name, name, yaml, GetWorld()}));
        return GetWorld().Use<Scenes>().Spawn({name, parsed}, GetWorld().Root());
    }

    SceneObject& AddCounted(std::string_view component, std::string_view fields, std::string_view more = "") {
        // The fields come last inside the braces, where YAML allows the trailing comma that empty
        // fields leave. The text in more starts a new line and so adds further components to the
        // same object.
        return Add("Case",
                   fmt::format("{}: {{do: 'Yes:AudioSource.Play', else: 'No:AudioSource.Play', {}}}\n{}",
                               component, fields, more));
    }

    /// How often `do` and `else` have run, a few frames after `script`.
    std::pair<int, int> After(const std::string& script) {
        // The extra frames give the components time to notice the change and act on it. An empty
        // script just lets these frames pass.
        Play(script + "\nframes 4");
        return {Object("Yes").Get<AudioSource>().Plays(), Object("No").Get<AudioSource>().Plays()};
    }

    static constexpr std::string_view volume = "layer: 11\nBoxCollider: {size: [2, 4, 2], trigger: true}";
};

using testing::Pair;

TEST_F(WiringTest, WhenActsOnlyWhenItsTestsChangeTheirVerdictAlsoInAPause) {
    AddCounted("When",
               "value: Functions.levelNumber, atLeast: 2, below: 4, and: [{value: Switch.active, is: true}]");
    // The first verdict counts as a change: it is false, so else runs once, even though the game
    // is paused.
    EXPECT_THAT(After("call Functions.Pause"), Pair(0, 1));
    EXPECT_THAT(After("set Functions.levelNumber 2"), Pair(1, 1));
    EXPECT_THAT(After("set Functions.levelNumber 3"), Pair(1, 1));
    // The lower bound is included and the upper one is not: 2 and 3 hold, 4 does not.
    EXPECT_THAT(After("set Functions.levelNumber 4"), Pair(1, 2));
    // The number is in range again, but the switch is now off, so the verdict stays false and
    // nothing runs.
    EXPECT_THAT(After("set Functions.levelNumber 3\nset Switch.active false"), Pair(1, 2));
    EXPECT_THAT(After("set Switch.active true"), Pair(2, 2));
}

TEST_F(WiringTest, WithoutATestEveryChangeIsPassedOn) {
    Add("Case", "When: {value: Functions.levelNumber, do: [Settings.currentFPS =, 'Yes:AudioSource.Play']}");
    // Without a test the value found at the start is not passed on, only later changes are. The
    // action ending in "=" then receives the new value, here 7.
    EXPECT_THAT(After(""), Pair(0, 0));
    EXPECT_THAT(After("set Functions.levelNumber 7"), Pair(1, 0));
    Play("expect Settings.currentFPS == 7");
}

TEST_F(WiringTest, OnceIsOnceAndTheDelayIsGameTime) {
    AddCounted("When", "value: Switch.active, isNot: false, once: true, delay: 1");
    // Two frames pass before the pause, so the delay has begun. The 2 seconds waited in the pause
    // do not count towards its 1 second.
    EXPECT_THAT(After("frames 2\ncall Functions.Pause\nwait 2"), Pair(0, 0));
    EXPECT_THAT(After("call Functions.Play\nwait 1"), Pair(1, 0));
    // The verdict turns false and true again, yet neither action runs any more.
    EXPECT_THAT(After("set Switch.active false\nwait 2\nset Switch.active true\nwait 2"), Pair(1, 0));
}

TEST_F(WiringTest, AListIsSearchedAndAVanishedTargetIsNone) {
    AddCounted("When", "value: PlayerInventory.foundItemsList, contains: Key 1");
    AddCounted("When", "value: Switch.active, is: none");
    // Both objects start with a false verdict, which makes two runs of else. The wire changes
    // neither of them.
    EXPECT_THAT(After("call PlayerInventory.AddItem Wire"), Pair(0, 2));
    EXPECT_THAT(After(R"(call PlayerInventory.AddItem "Key 1")"), Pair(1, 2));
    // Once its object is gone the value reads as none, so the second test now holds.
    Object("Switch").Destroy();
    EXPECT_THAT(After(""), Pair(2, 2));
}

TEST_F(WiringTest, AVolumeNoticesOnlyItsTag) {
    AddCounted("WhenEntered", "tag: Car", volume);
    SceneObject& forPlayer = AddCounted("WhenEntered", "", volume);
    // The volume for "Car" stays silent, so the one run comes from the volume without a tag.
    EXPECT_THAT(After(""), Pair(1, 0));
    // Moving the volume away from the player counts as leaving it, just as if the player had
    // walked out.
    forPlayer.SetPosition({10, 0, 0});
    EXPECT_THAT(After(""), Pair(1, 1));
}

TEST_F(WiringTest, ShowingHidingAndDestroyingAreNoticed) {
    SceneObject& watched = AddCounted("WhenEnabled", "", "WhenDestroyed: {do: 'Yes:AudioSource.Play'}");
    EXPECT_THAT(After(""), Pair(1, 0));
    EXPECT_THAT(After("set Case.active false"), Pair(1, 1));
    EXPECT_THAT(After("set Case.active true"), Pair(2, 1));
    watched.Destroy();
    // Destroying the object runs the action of WhenDestroyed, but not the else of WhenEnabled,
    // which stays at 1.
    EXPECT_THAT(After(""), Pair(3, 1));
}

TEST_F(WiringTest, TheEndOfASceneOrOfTheGameIsNoDestruction) {
    const std::string completes = "WhenDestroyed: {do: Functions.CompleteLevel}";
    Add("Case", completes);
    // The first object goes with its scene and the second with the game. Had either counted as
    // destroyed, the level would be stored as completed.
    Play(R"(load "Test Room")");
    Add("Case", completes);
    Restart();
    Play(R"(expect stored["Completed Level Test Room"] == none)");
}

TEST_F(WiringTest, AHazardHurtsByItsIntervalAndNamesTheKiller) {
    Play("set Functions.levelNumber 40");
    Add("Case", fmt::format("Hazard: {{damageFrom: Functions.levelNumber, killerName: Spore}}\n{}", volume));
    // The damage is read from the level number, 40: the health goes from 100 to 60 and then to 20,
    // and the next hit kills. The death is reported once, although 3 seconds leave time for more
    // hits.
    Play(R"(wait 0.9
            expect PlayerInventory.amountHealth == 60
            wait 1
            expect PlayerInventory.amountHealth == 20
            wait 3
            expect events["Player_Death"] == 1
            expect AnalyticsEvents.killerName == Spore)");
}

}  // namespace
}  // namespace game
