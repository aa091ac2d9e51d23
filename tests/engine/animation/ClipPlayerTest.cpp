/*
 * Plays clips on a doll through `ClipPlayer`, and through `Animator` where both must behave alike,
 * and checks the fields they write and the events they call. Each test writes its clips first,
 * loads a scene that uses them, then runs a counted number of frames, 0.125 s long unless the test
 * sets another length. Events append letters to the doll's notes, so one string shows their order,
 * repeats and omissions. The last test builds faulty clips as baking would.
 */
#include "AnimationStage.h"

namespace engine {
namespace {

using ClipPlayerTest = AnimationStage;
using testing::HasSubstr;

TEST_F(ClipPlayerTest, InterpolatesNumbersStepsTheRestAndThenLetsGo) {
    // A path without a name before the dot means the player's own object, and a value without
    // times holds for the whole clip.
    WriteClip("Set/All", R"(
tracks:
  Puppet.amount: {0: 0, 1 out: 8}
  Puppet.color: {0: "#000000", 1: "#ffffff00"}
  Puppet.word: {0: first, 0.75: "2"}
  Arm.active: {0: true, 0.5: false}
  ./Arm.localPosition: {0: [0, 0, 0], 1: [2, 4, 6]}
  .localRotation: {0: [0, 0, 0], 1: [0, 360, 0]}
  .scale.y: 3
)");
    LoadScene(DollWith("ClipPlayer: {clips: Set/All, playOnEnable: true}"));
    // Half a second in: easing out gives 1 - 0.5 x 0.5 = 0.75 of 8, which is 6, while the color
    // and the position are at their middle. The word waits for its key at 0.75, and the arm's key
    // at 0.5 already counts.
    RunFrames(4);
    EXPECT_EQ(Show("ClipPlayer.playing"), "All");
    EXPECT_EQ(Doll().amount, 6);
    EXPECT_EQ(Doll().color, Color(0.5F));
    EXPECT_EQ(Doll().word, "first");
    EXPECT_FALSE(Object("Arm").IsActive());
    EXPECT_EQ(Object("Arm").LocalPosition(), Vec3(1, 2, 3));
    // Angles are interpolated as numbers, so half of 360 faces backwards; the shortest turn
    // between the two keys would be none at all.
    EXPECT_NEAR(Object("Doll").Forward().z, -1, 0.001F);
    EXPECT_EQ(Object("Doll").LocalScale(), Vec3(1, 3, 1));

    RunFrames(4);
    EXPECT_FALSE(Get<ClipPlayer>("Doll").IsPlaying());
    EXPECT_EQ(Doll().amount, 8);
    EXPECT_EQ(Doll().word, "2");
    // A finished clip must no longer write its last values over those set by others.
    Doll().amount = 1;
    RunFrames();
    EXPECT_EQ(Doll().amount, 1);
}

TEST_F(ClipPlayerTest, EventsComeOncePerPassAtAnyFrameRate) {
    WriteClip("Loop", "{loop: true, events: {0: Note a, 0.05: [Note b, Note c], 0.13: Note d}}");
    WriteClip("Once", "events: {0: Note a, 0.05: [Note b, Note c], 0.13: Note d}");
    Write("animators/Loop.yaml", "states: {Only: Loop}");
    // A state that follows itself at its end must carry the left-over time into the next pass, or
    // it would fall behind the looping clip.
    Write("animators/Chain.yaml",
          "{states: {Only: Once}, transitions: [{from: Only, to: Only, atEnd: true}]}");
    for (const char* player : {"ClipPlayer: {clips: Loop, playOnEnable: true}", "Animator: {machine: Loop}",
                               "Animator: {machine: Chain}"}) {
        // The last event makes the clip 0.13 s long, so 0.6 s holds four passes (0.52 s) and 0.08
        // s of a fifth, which reaches a, b and c but not d. With 2 frames, each spans more than
        // two passes; with 500, most frames hold no event.
        for (const int frames : {2, 7, 36, 500}) {
            frameSeconds = 0.6F / static_cast<float>(frames);
            LoadScene(DollWith(player));
            RunFrames(frames);
            EXPECT_EQ(Doll().notes, "abcdabcdabcdabcdabc") << player << " in " << frames;
        }
    }
}

TEST_F(ClipPlayerTest, AHandlerMayHideTheObjectOrStartAnotherClip) {
    // A single frame passes all these times. The rest of an event's own list still runs after its
    // clip is replaced or its object hidden, but later events of that clip must not.
    WriteClip("First", "events: {0.01: [Play Second, Note a], 0.02: Note never}");
    WriteClip("Second", "events: {0: Note b, 0.01: [Hide, Note c], 0.02: Note never}");
    Write("animators/Both.yaml", "states: {First: First, Second: Second}");
    for (const char* player :
         {"ClipPlayer: {clips: [First, Second], playOnEnable: true}", "Animator: {machine: Both}"}) {
        LoadScene(DollWith(player));
        RunFrames(3);
        EXPECT_EQ(Doll().notes, "abc") << player;
        // Showing the doll again begins with First once more, so the same three letters are added.
        Object("Doll").SetActive(true);
        RunFrames(3);
        EXPECT_EQ(Doll().notes, "abcabc") << player;
    }
}

TEST_F(ClipPlayerTest, WaitsWhileHiddenOrPausedAndIsNotRestartedByItsOwnClip) {
    WriteClip("Rise", "tracks: {Puppet.amount: {0: 0, 1: 8}}");
    LoadScene(R"(
- {name: Doll, active: false, Puppet: {}, ClipPlayer: {clips: {Up: Rise}}}
- {name: Menu, Puppet: {}, ClipPlayer: {clips: Rise, playOnEnable: true, realTime: true}}
)");
    // Playing while hidden is remembered but moves nothing: the amount keeps its 7 until the doll
    // is shown.
    Get<ClipPlayer>("Doll").Play("Up");
    RunFrames();
    EXPECT_EQ(Doll().amount, 7);
    Object("Doll").SetActive(true);
    RunFrames();
    // Had this begun the clip again, the amount would end at 1 instead of 2.
    Get<ClipPlayer>("Doll").Play("Up");
    RunFrames();
    world.clock.scale = 0;
    RunFrames(2);
    EXPECT_EQ(Doll().amount, 2);
    // It runs on real time, so all five frames count, the two in the pause included.
    EXPECT_EQ(Get<Puppet>("Menu").amount, 5);
}

TEST_F(ClipPlayerTest, OutlivesATargetThatIsDestroyed) {
    WriteClip("Wave", "tracks: {Arm.scale: {0: [1, 1, 1], 1: [2, 2, 2]}, Puppet.amount: {0: 0, 1: 8}}");
    LoadScene(DollWith("ClipPlayer: {clips: Wave, playOnEnable: true}"));
    // The track of the lost arm must be passed over without stopping the one beside it.
    Object("Arm").Destroy();
    RunFrames(3);
    EXPECT_EQ(Doll().amount, 3);
}

TEST_F(ClipPlayerTest, BakingNamesEachMistakeWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tracks: {Leg.active: true}", "no object is named \"Leg\""},
        {"tracks: {Puppet.amuont: 1}", "amuont"},
        {"tracks: {.scale: {0: 1}}", "list of 3 numbers"},
        {"tracks: {Puppet.lit: {0: maybe}}", "true or false"},
        {"tracks: {Puppet.amount: {1: 0, 0.5: 1}}", "must rise"},
        {"tracks: {Puppet.amount: {1 bouncy: 0}}", "bouncy"},
        {"events: {0: Shout}", "operation 'Shout'"},
        {"events: {0: Note}", "takes 1 argument"},
        {"{length: 1, events: {2: Hide}}", "ends before"},
        {"loop: true", "needs a length"},
    };
    int count = 0;
    for (const auto& [clip, complaint] : cases) {
        WriteClip(std::to_string(++count), "# A mistake follows.\n" + clip);
        const std::string mistake = MistakeIn(fmt::format("ClipPlayer: {{clips: {}}}", count));
        EXPECT_THAT(mistake,
                    testing::AllOf(HasSubstr(fmt::format("{}.yaml:2:", count)), HasSubstr(complaint)));
    }
    // This clip is sound, so the complaint can only be about the default clip's name.
    WriteClip("Fine", "length: 1");
    EXPECT_THAT(MistakeIn("ClipPlayer: {clips: Fine, defaultClip: Fone}"), HasSubstr("unknown clip 'Fone'"));
}

}  // namespace
}  // namespace engine
