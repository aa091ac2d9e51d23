/*
 * Checks that clips pose the figure's bones and that its colliders go where the bones go. Most
 * tests start an animation through the Animator, run for a measured time, and then read a bone's
 * angle with Pitch or cast a ray at the hit boxes with HitBy. Touches counts how often the
 * figure's hand enters and leaves a body. The last test covers mistakes in rigs and clips.
 */
#include <gmock/gmock.h>

#include "Dummy.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
namespace {

using testing::HasSubstr;

class Touches final : public Component, public TriggerListener {
public:
    static void Describe(Type<Touches>& type) { type.FIELD(entries).FIELD(exits); }

    int entries = 0;
    int exits = 0;

private:
    void OnTriggerEnter(Collider& /*other*/) override { ++entries; }
    void OnTriggerExit(Collider& /*other*/) override { ++exits; }
};

class Skeletons : public DummyStage {
protected:
    // The type must be registered before a scene that names it is loaded.
    Skeletons() { world.classes.COMPONENT(Touches); }

    float Pitch(std::string_view bone) const { return Object(bone).Euler().x; }

    // Gives the name of the first hit box along the ray within 20 units, or an empty string when
    // there is none.
    std::string HitBy(Vec3 from, Vec3 direction) const {
        const std::optional<Hit> hit = GetPhysics().CastRay(from, direction, 20, {hitBoxes});
        return hit ? hit->collider->Name() : "";
    }
};

TEST_F(Skeletons, ClipsFadeMirrorRepeatAndAddUp) {
    LoadScene("- {name: Dummy, template: Dummy}");
    GetAnimator().SetBool("Walk", true);
    RunFor(0.1F);
    // The clip stoops the chest by 10 degrees, as the later checks show, so half of it is 5.
    EXPECT_NEAR(Pitch("Chest"), 5, 0.1F) << "half way through the fade";

    RunFor(1.1F);
    EXPECT_NEAR(Pitch("Left Thigh"), -25, 0.1F);
    EXPECT_NEAR(Pitch("Right Thigh"), 20, 0.1F) << "half a lap behind";
    EXPECT_TRUE(Near(Object("Hips").Position(), {0, 0.91F, 0}));
    EXPECT_NEAR(Pitch("Head"), 0, 0.2F) << "it undoes the chest's stoop";

    GetAnimator().SetTrigger("Hit");
    RunFor(0.1F);
    // The flinch is added to the walk rather than replacing it: 10 - 30 = -20. After it ends the
    // walk's 10 is left.
    EXPECT_NEAR(Pitch("Chest"), 10 - 30, 0.1F);
    RunFor(0.8F);
    EXPECT_NEAR(Pitch("Chest"), 10, 0.1F);
    EXPECT_NEAR(Pitch("Left Thigh"), -2.5F, 0.1F) << "on its way round to the first key";
}

TEST_F(Skeletons, QueriesFindALimbWhereItIsNow) {
    LoadScene("- {name: Dummy, template: Dummy, scale: [2, 2, 2]}");
    // Two places for the same forearm on a figure of double size, at rest and at this point of the
    // swing.
    const Vec3 hanging{0.46F, 1.8F, 0};
    const Vec3 raised{0.46F, 2.86F, 1.3F};
    EXPECT_EQ(HitBy(hanging + 5.0F * axis::right, -axis::right), "Right Forearm");
    EXPECT_EQ(HitBy(raised + 5.0F * axis::up, -axis::up), "");

    GetAnimator().SetBool("Attack", true);
    RunFor(0.5F);
    // With the arm raised, the same ray passes the place where it hung and goes on to the hips.
    EXPECT_EQ(HitBy(hanging + 5.0F * axis::right, -axis::right), "Hips");
    EXPECT_EQ(HitBy(raised + 5.0F * axis::up, -axis::up), "Right Forearm");

    const Vec3 away{30, 0, 0};
    // No frame runs between this move and the queries, so they must see the new place at once.
    Object("Dummy").SetPosition(away);
    EXPECT_FALSE(GetPhysics().OverlapsSphere(raised, 0.05F, {hitBoxes}));
    EXPECT_TRUE(GetPhysics().OverlapsSphere(away + raised, 0.05F, {hitBoxes}));
    const auto swept = GetPhysics().CastSphere(away + raised + axis::up, 0.2F, -axis::up, 2, {hitBoxes});
    ASSERT_TRUE(swept);
    // The sphere starts 1 above and has a radius of 0.2, so stopping at 0.7 puts the forearm's
    // surface 0.1 above its middle: 1 - 0.7 - 0.2.
    EXPECT_NEAR(swept->distance, 0.7F, 0.01F);

    Object("Right Forearm").Destroy();
    RunFrames();
    EXPECT_FALSE(GetPhysics().OverlapsSphere(away + raised, 0.05F, {hitBoxes}));
}

TEST_F(Skeletons, AClipThatCarriesTheBodyAwayTakesItsHitBoxesAlong) {
    // The clip moves the hips far off and enlarges them while the object itself stays at the
    // origin, so the hit boxes must follow the bones and not the object.
    Write("clips/Leap.yaml", "bones: {Hips.position: [0, 0, 6], Hips.scale: 3}");
    LoadScene("- {name: Dummy, template: Dummy, Animator: ~, ClipPlayer: {clips: Leap, playOnEnable: true}}");
    RunFrames();
    EXPECT_EQ(HitBy({5, 3.3F, 6}, -axis::right), "Head");
}

TEST_F(Skeletons, AHandEntersWhatStandsStillOncePerSwing) {
    // The victim's layer 3 is one that hands meet. The figure first swings far away, so the
    // animation is already under way when it is put next to the victim.
    LoadScene(R"(
- {name: Dummy, template: Dummy, position: [0, 0, -20]}
- {name: Victim, layer: 3, position: [0.2, 1, 0.8], CapsuleCollider: {radius: 0.3}, Touches: {}})");
    const Touches& touches = Get<Touches>("Victim");
    GetAnimator().SetBool("Attack", true);
    RunFor(1);
    Object("Dummy").SetPosition(Vec3(0));
    RunFor(0.1F);
    EXPECT_EQ(touches.entries, 0);
    RunFor(2.4F);
    EXPECT_EQ(touches.entries, 3);
    // The third swing still has the hand inside, so one exit is outstanding. Moving the figure
    // away brings it, which keeps entries and exits in pairs.
    EXPECT_EQ(touches.exits, 2);

    Object("Dummy").SetPosition({0, 0, -20});
    RunFor(0.1F);
    EXPECT_EQ(touches.exits, 3);
}

TEST_F(Skeletons, MistakesAreNamed) {
    const auto rig = [](const char* yaml) { return FailureOf([&] { Rig::From(Node::Parse(yaml, "rig")); }); };
    EXPECT_THAT(rig("Hips: {}\nHead: {parent: Hip}"), HasSubstr("rig:2: unknown bone 'Hip'"));
    EXPECT_THAT(rig("Hips: {}\nHead: {}"), HasSubstr("needs a parent"));
    EXPECT_THAT(rig("Hips: {limits: [[5, 0, 0], [0, 0, 0]]}"), HasSubstr("limits are"));

    Write("clips/Wag.yaml", "bones:\n  Tail: 10");
    LoadScene("- {name: Dummy, template: Dummy, ClipPlayer: {clips: Wag}}");
    // The scene loads in spite of the wrong bone. Validate compares the clip with the rig and
    // names the line in the clip's own file.
    EXPECT_THAT(FailureOf([&] { Get<ClipPlayer>("Dummy").Validate(); }),
                HasSubstr("Wag.yaml:2: unknown bone 'Tail'"));
}

}  // namespace
}  // namespace engine
