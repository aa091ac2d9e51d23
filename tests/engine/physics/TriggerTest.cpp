/*
 * Checks who is told when colliders enter, stay in and leave a trigger, and in what order. Witness
 * components write entries and exits to the log; a test moves, switches or destroys objects, runs
 * one frame, and compares the lines of that frame alone. One frame is one physics step, so each
 * comparison covers a single round of trigger calls.
 */
#include <gmock/gmock.h>

#include "PhysicsStage.h"
#include "engine/physics/TriggerListener.h"
#include "engine/world/Event.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Logs entries and exits, and counts the steps between them.
class Witness : public Component, public TriggerListener {
public:
    // Describing the fields lets a scene set them by name, as the last test does with onEnter.
    static void Describe(Type<Witness>& type) { type.FIELD(onEnter).FIELD(stays); }

    void OnTriggerEnter(Collider& other) override {
        Log("{} + {}", Name(), other.Name());
        // Fires after the line is logged, so the log shows this entry even if the event switches
        // off or destroys its own object.
        onEnter.Fire(*this);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Log("{} - {}", Name(), other.Name()); }

    Event onEnter;
    int stays = 0;
};

class TriggerTest : public PhysicsStage {
protected:
    TriggerTest() {
        // Must come before any scene is loaded, since the scenes name Witness.
        world.classes.COMPONENT(Witness);
        GetPhysics().SetMeetings(std::array{LayerMeeting{3, {11}}});
        frameSeconds = Clock::physicsStep;
    }

    std::vector<std::string> Step() {
        log.lines.clear();
        RunFrames();
        return log.lines;
    }

    std::vector<std::string> StepTo(float x) {
        Object("Ball").SetPosition({x, 0, 0});
        return Step();
    }

    // The gate reaches 0.01 to each side and the ball 0.05, so they touch while the ball's x is
    // within 0.06 of 0. The wall stands at the same place, but its layer has no meeting with the
    // ball's, so it must not appear in the log.
    static constexpr const char* gateAndBall = R"(
- {name: Gate, layer: 11, BoxCollider: {trigger: true, size: [0.02, 2, 2]}, Witness: {}}
- {name: Wall, BoxCollider: {}}
- {name: Ball, layer: 3, position: [-5, 0, 0], SphereCollider: {radius: 0.05}, Witness: {}}
)";
};

TEST_F(TriggerTest, BothSidesHearOfEntryStayAndExit) {
    LoadScene(gateAndBall);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(StepTo(-0.07F), IsEmpty());
    EXPECT_THAT(StepTo(-0.05F), ElementsAre("Gate + Ball", "Ball + Gate"));
    EXPECT_THAT(Step(), IsEmpty());
    // Still inside: the second stay. The step of entry and the step of exit do not count as stays,
    // which gives 2 below.
    EXPECT_THAT(StepTo(0.02F), IsEmpty());
    EXPECT_THAT(StepTo(1), ElementsAre("Gate - Ball", "Ball - Gate"));
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_EQ(Get<Witness>("Gate").stays, 2);
    EXPECT_EQ(Get<Witness>("Ball").stays, 2);
}

TEST_F(TriggerTest, AFastCrossingCountsButAJumpDoesNot) {
    LoadScene(gateAndBall);
    StepTo(-0.4F);
    // Neither end of this 0.8 m move touches the gate, so the entry comes from the path between
    // them, and the exit follows one step later. The 20.4 m move back crosses the gate too, but
    // counts as a jump.
    EXPECT_THAT(StepTo(0.4F), ElementsAre("Gate + Ball", "Ball + Gate"));
    EXPECT_THAT(Step(), ElementsAre("Gate - Ball", "Ball - Gate"));
    EXPECT_THAT(StepTo(-20), IsEmpty());
}

TEST_F(TriggerTest, AppearingInsideIsAnEntryAndVanishingIsNoExit) {
    LoadScene(gateAndBall);
    StepTo(0);
    for (const char* name : {"Ball", "Gate"}) {
        Get<Collider>(name).SetEnabled(false);
        EXPECT_THAT(Step(), IsEmpty());
        Get<Collider>(name).SetEnabled(true);
        EXPECT_THAT(Step(), ElementsAre("Gate + Ball", "Ball + Gate"));
    }
    Object("Ball").SetLayer(6);
    // Losing the meeting of layers ends the contact as silently as switching off a collider does.
    EXPECT_THAT(Step(), IsEmpty());
    Object("Ball").SetLayer(3);
    EXPECT_THAT(Step(), ElementsAre("Gate + Ball", "Ball + Gate"));
    Object("Gate").Destroy();
    EXPECT_THAT(StepTo(5), IsEmpty());
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, TheObjectOfAColliderBodyIsToldToo) {
    LoadScene(R"(
- {name: Gate, layer: 11, BoxCollider: {trigger: true}}
- name: Car
  RigidBody: {kinematic: true}
  Witness: {}
  children:
    - {name: Bumper, layer: 3, BoxCollider: {}}
    - {name: Own Volume, layer: 11, BoxCollider: {trigger: true}}
)");
    // The Bumper touches the gate, but the Witness sits on the Car that holds the body. The Car's
    // own volume overlaps the Bumper as well, and yet colliders of one body do not tell of each
    // other.
    EXPECT_THAT(Step(), ElementsAre("Car + Gate"));
}

TEST_F(TriggerTest, ListenersMaySwitchOffAndDestroyWhatIsStillToBeTold) {
    LoadScene(R"(
- name: First
  layer: 11
  BoxCollider: {trigger: true}
  Witness: {onEnter: [First.active = false, Second.active = false, Third.Destroy]}
- {name: Second, layer: 11, BoxCollider: {trigger: true}, Witness: {}}
- {name: Third, layer: 11, BoxCollider: {trigger: true}, Witness: {}}
- {name: Fourth, layer: 11, BoxCollider: {trigger: true}, Witness: {onEnter: Ball.Destroy}}
- {name: Ball, layer: 3, SphereCollider: {}, Witness: {}}
)");
    // A pair whose telling has begun is told to both sides, even though First is switched off and
    // Ball destroyed halfway. Second and Third are gone before their turn, so their pairs are
    // dropped.
    EXPECT_THAT(Step(), ElementsAre("First + Ball", "Ball + First", "Fourth + Ball", "Ball + Fourth"));
    EXPECT_THAT(Step(), IsEmpty());
}

}  // namespace
}  // namespace engine
