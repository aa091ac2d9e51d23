/*
 * Drives an `Animator` with a machine of two layers and checks which states it is in and what it
 * leaves in the fields of the doll and its arm. The fixture writes clips and machine as YAML and
 * loads the doll; the tests then set parameters, run frames and compare. Frames last 0.125 s, so
 * the expected numbers follow from counting them. The last test builds faulty machines as baking
 * would and looks for the complaint.
 */
#include "AnimationStage.h"

namespace engine {
namespace {

using testing::HasSubstr;

class AnimatorTest : public AnimationStage {
protected:
    AnimatorTest() {
        // From 0 to 8 in one second is 1 for each frame at a pace of 1, which the expected amounts
        // below rely on.
        WriteClip("Walk", "{loop: true, tracks: {Puppet.amount: {0: 0, 1: 8}, Puppet.word: walking}}");
        WriteClip("Reach", "tracks: {Arm.localPosition: [4, 0, 0], Arm.localRotation: [0, 90, 0]}");
        // Its tracks are constant, so the event at 0.25 gives the clip its length: two frames.
        WriteClip("Flinch", "{tracks: {Puppet.amount: 100, Puppet.lit: true}, events: {0.25: Note f}}");
        // The state listed first in a layer is where it starts, and a state of `~` has no clip, so
        // fields show their rest values there. A transition without `from` may leave whichever
        // state the layer is in.
        Write("animators/Body.yaml", R"(
parameters: {Walk: false, Pace: 1, Hit: trigger, Reach: trigger}
layers:
  - states: {Idle: ~, Walk: {clip: Walk, speedParameter: Pace}, Reach: Reach}
    transitions:
      - {to: Walk, when: [Walk, Pace < 5]}
      - {from: Walk, to: Idle, when: not Walk}
      - {from: Idle, to: Reach, when: Reach, fade: 0.5}
  - states: {Calm: ~, Flinch: Flinch}
    transitions:
      - {to: Flinch, when: Hit}
      - {from: Flinch, to: Calm, atEnd: true}
)");
        // The scene names the machine and the machine names the clips, so the files are written
        // before it is loaded.
        LoadScene(DollWith("Animator: {machine: Body}"));
    }

    Animator& Body() const { return Get<Animator>("Doll"); }
};

TEST_F(AnimatorTest, AVariantChangesClipsAndFirstValues) {
    Write("animators/Eager.yaml", "{like: Body, parameters: {Walk: true}, clips: {Walk: Flinch}}");
    LoadScene(DollWith("Animator: {machine: Eager}"));
    RunFrames();
    // The state keeps the name Walk though its clip is now Flinch, hence 100 where the walk would
    // give 1.
    EXPECT_EQ(Show("Animator.states[0]"), "Walk");
    EXPECT_EQ(Doll().amount, 100);

    Write("animators/Wrong.yaml", "{like: Body, parameters: {Walk: 2}}");
    EXPECT_THAT(MistakeIn("Animator: {machine: Wrong}"), HasSubstr("'Walk' is a flag"));
}

TEST_F(AnimatorTest, FollowsItsParametersAndReturnsFieldsToRest) {
    Body().SetBool("Walk", true);
    // The condition is `Pace < 5`, so exactly 5 must still hold the walk back.
    Body().SetFloat("Pace", 5);
    RunFrames(2);
    EXPECT_EQ(Show("Animator.states[0]"), "Idle");
    Body().SetFloat("Pace", 2);
    // At a pace of 2 each frame plays 0.25 s, the entering one included: five frames make 1.25 s,
    // which loops round to 0.25 s, and 8 x 0.25 is 2.
    RunFrames(5);
    EXPECT_EQ(Doll().amount, 2);
    EXPECT_EQ(Doll().word, "walking");

    Body().SetBool("Walk", false);
    RunFrames();
    EXPECT_EQ(Doll().amount, 7);
    EXPECT_EQ(Doll().word, "rest");
    // Once the fields are back at rest the animator must stop writing them, or this value would be
    // lost.
    Doll().amount = 1;
    RunFrames(2);
    EXPECT_EQ(Doll().amount, 1);
}

TEST_F(AnimatorTest, ALaterLayerCoversAnEarlierOneThatRunsOn) {
    Body().SetBool("Walk", true);
    Body().SetTrigger("Hit");
    RunFrames();
    EXPECT_EQ(Doll().amount, 100);
    EXPECT_EQ(Doll().word, "walking");
    EXPECT_TRUE(Doll().lit);
    // Four frames in all: Flinch has ended after two, and the walk, which ran on beneath it,
    // stands at 0.5 s, so the amount is 4.
    RunFrames(3);
    EXPECT_EQ(Doll().amount, 4);
    EXPECT_FALSE(Doll().lit);
    EXPECT_EQ(Doll().notes, "f");
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFades) {
    Body().SetBool("Walk", true);
    Body().SetTrigger("Reach");
    // Both transitions out of Idle could be taken, and the walk is listed first. In Walk nothing
    // uses the trigger, so it stays set.
    RunFrames(4);
    EXPECT_EQ(Show("Animator.parameters.Reach"), "1");
    Body().SetBool("Walk", false);
    // The layer has to pass through Idle to reach Reach, which uses up the trigger. The fade of
    // 0.5 s is then two frames in, halfway: 2 of 4 and 45 of 90 degrees.
    RunFrames(3);
    EXPECT_EQ(Show("Animator.parameters.Reach"), "0");
    EXPECT_EQ(Object("Arm").LocalPosition().x, 2);
    EXPECT_NEAR(Object("Arm").LocalEuler().y, 45, 0.01F);
    RunFrames(2);
    EXPECT_EQ(Object("Arm").LocalPosition().x, 4);
}

TEST_F(AnimatorTest, HidingResetsItButWhatIsSetWhileHiddenCounts) {
    Body().SetBool("Walk", true);
    RunFrames(3);
    Object("Doll").SetActive(false);
    // Hiding puts the parameters back to their first values, so Walk is lost, but this trigger is
    // set afterwards and must survive until the doll is shown.
    Body().SetTrigger("Hit");
    RunFrames(3);
    // Nothing is written while hidden: the amount stays where three frames of walking left it.
    EXPECT_EQ(Doll().amount, 3);
    Object("Doll").SetActive(true);
    RunFrames();
    EXPECT_THAT(Body().States(), testing::ElementsAre("Idle", "Flinch"));
    EXPECT_EQ(Doll().word, "rest");
}

TEST_F(AnimatorTest, PlayShowsEvenInAPauseAndAnotherMachineStartsFromRest) {
    // With the clock stopped no time passes, yet a newly played state must still be applied at its
    // start.
    world.clock.scale = 0;
    Body().Play("Reach");
    RunFrames();
    EXPECT_EQ(Object("Arm").LocalPosition().x, 4);
    Write("animators/Other.yaml", "states: {Only: Walk}");
    Body().SetMachine(world.Use<Assets>().Get<StateMachine>("Other"));
    RunFrames();
    // The new machine has no track for the arm, so what the old one moved must go back to rest.
    EXPECT_EQ(Object("Arm").LocalPosition().x, 0);
    EXPECT_EQ(Doll().word, "walking");
}

TEST_F(AnimatorTest, UnknownNamesAreMistakes) {
    EXPECT_THAT(FailureOf([&] { Body().Play("Run"); }), HasSubstr("unknown state 'Run'"));
    EXPECT_THAT(FailureOf([&] { Body().SetTrigger("Walk"); }), HasSubstr("not a trigger"));

    WriteClip("Shout", "events: {0: Shout}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"states: {A: Missing}", "Missing"},
        {"states: {A: Shout}", "operation 'Shout'"},
        {"states: {A: {speedParameter: Go}}", "not a number"},
        {"states: {A: ~}\ntransitions: [{to: B, when: Go}]", "unknown state 'B'"},
        {"states: {A: ~}\ntransitions: [{to: A, when: Stay}]", "unknown parameter 'Stay'"},
        {"states: {A: ~}\ntransitions: [{to: A}]", "needs 'when' or 'atEnd'"},
        {"states: {A: ~}\ntransition: []", "unknown key 'transition'"},
    };
    int count = 0;
    for (const auto& [machine, complaint] : cases) {
        // Each machine starts with a trigger named Go, so `when: Go` is valid and `speedParameter:
        // Go` fails for its type rather than for an unknown name.
        Write(fmt::format("animators/{}.yaml", ++count), "parameters: {Go: trigger}\n" + machine);
        EXPECT_THAT(MistakeIn(fmt::format("Animator: {{machine: {}}}", count)), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace engine
