/*
 * Turns the animated figure into a ragdoll and checks that it falls believably. Kill hands the
 * limbs from the animator to physics and remembers them in `limbs`, which MassCenter and
 * LeastHeight read, so it has to come first. One test pushes the figure about on hills at several
 * frame rates and measures joints, height and knee until it lies still; the other drops it through
 * empty space and destroys it on the way.
 */
#include "Dummy.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

class Ragdolls : public DummyStage {
protected:
    void Kill() {
        limbs = Object("Dummy").FindAllInTree<RigidBody>();
        // A kinematic limb follows its bone; once it is not, forces and gravity move it. The new
        // layer lets it meet the ground and takes it out of the hit boxes.
        for (RigidBody* limb : limbs) {
            limb->SetKinematic(false);
            limb->Object().SetLayer(ragdolls);
        }
        // Otherwise the animator would go on posing the bones that physics now moves.
        GetAnimator().SetEnabled(false);
    }

    // The mean of the limbs' centers, weighted by mass. Before Kill there are no limbs and the
    // mass would be zero.
    Vec3 MassCenter() const {
        Vec3 sum(0);
        float mass = 0;
        for (const RigidBody* limb : limbs) {
            sum += limb->Object().Get<Collider>().WorldBounds().Center() * limb->Mass();
            mass += limb->Mass();
        }
        return sum / mass;
    }

    /// The farthest that a joint is from where the bone above it holds it.
    float WidestGap() const {
        const Skeleton& skeleton = Get<Skeleton>("Dummy");
        const std::vector<Rig::Bone>& bones = skeleton.GetRig()->bones;
        float widest = 0;
        // Starts at 1 because the first bone is the root, which no joint holds.
        for (std::size_t i = 1; i < bones.size(); ++i) {
            const std::size_t parent = bones[i].parent.value_or(0);
            // The offset between the two bones in the rig, carried along by the parent's present
            // pose, is where the joint ought to be.
            const Vec3 held = skeleton.Poses()[parent].Apply(bones[i].at - bones[parent].at);
            widest = std::max(widest, glm::distance(held, skeleton.Poses()[i].position));
        }
        return widest;
    }

    float LeastHeight() const {
        // Heights above 1 do not matter to the callers, so the search starts there. It measures
        // from a limb's center to the ground right below it.
        float least = 1;
        for (const RigidBody* limb : limbs) {
            const Vec3 center = limb->Object().Get<Collider>().WorldBounds().Center();
            least = std::min(least, center.y - Hills({center.x, center.z}));
        }
        return least;
    }

    // The conjugate of a unit quaternion is its inverse, so this is the shin's up axis as the
    // thigh sees it. A straight leg gives (0, 1, 0) and 0 degrees; (0, 0.87, 0.5) gives about 30.
    // A knee bent the wrong way comes out negative.
    float KneeBend() const {
        const Vec3 shin = glm::conjugate(Object("Left Thigh").Rotation()) * Object("Left Shin").Up();
        return glm::degrees(std::atan2(shin.z, shin.y));
    }

    std::vector<RigidBody*> limbs;
};

TEST_F(Ragdolls, FallAlongThePushStayWholeAndAboveTheGroundAndSleep) {
    WriteTerrain("Hills", 30, Hills);
    constexpr std::array frameRates{30.0F, 60.0F, 144.0F};
    // The top of a hill and the floor of a hollow, where the ground favours no direction.
    constexpr std::array<Vec2, 2> places{{{3.93F, 0}, {-3.93F, 10.47F}}};
    for (std::size_t run = 0; run < 22; ++run) {
        // Seeded with the run's number, so a failing run can be repeated exactly.
        Random dice(run);
        frameSeconds = 1 / frameRates[run % frameRates.size()];
        // Runs 0 to 10 take the hilltop and 11 to 21 the hollow, while the frame rate and the
        // struck limb change from run to run.
        const Vec2 place = places[run / 11];
        LoadScene(fmt::format(R"(
- {{name: Ground, MeshCollider: {{model: Hills}}}}
- {{name: Dummy, template: Dummy, position: [{}, {}, {}], rotation: [0, {}, 0], scale: [1.2, 1.2, 1.2]}})",
                              place.x, Hills(place), place.y, dice.Between(0, 360)));
        GetAnimator().SetBool("Walk", true);
        RunFor(dice.Between(0.3F, 1.5F));

        const Vec3 head = Object("Head").Position();
        Kill();
        // The ragdoll has to start in the pose that the animation had reached, without a jump.
        EXPECT_TRUE(Near(Object("Head").Position(), head));
        RigidBody& struck = *limbs[run % limbs.size()];
        SCOPED_TRACE(fmt::format("run {}, struck on the {}", run, struck.Name()));
        const Vec3 start = MassCenter();
        const Vec3 push = FromEuler({0, dice.Between(0, 360), 0}) * axis::forward;
        struck.AddForce(push * 5000.0F);

        float widest = 0;
        float lowest = 1;
        // Twelve seconds in steps of 0.1 s, so that the worst moments of the fall are seen and not
        // just its end.
        for (int i = 0; i < 120; ++i) {
            RunFor(0.1F);
            widest = std::max(widest, WidestGap());
            lowest = std::min(lowest, LeastHeight());
        }
        // Joints may give up to 8 cm under the blow but must be back within 1 cm at rest.
        EXPECT_LT(widest, 0.08F);
        EXPECT_GT(lowest, -0.02F);
        EXPECT_LT(WidestGap(), 0.01F);
        // The push is a level vector of length 1, so the product is the distance travelled along
        // it.
        EXPECT_GT(glm::dot(MassCenter() - start, push), 0.2F);
        EXPECT_LT(MassCenter().y, start.y - 0.6F);
        EXPECT_GT(KneeBend(), -5) << "a knee bends one way";
        EXPECT_TRUE(std::ranges::all_of(limbs, &RigidBody::IsAsleep));
    }
}

TEST_F(Ragdolls, CarryWhatRidesOnThemAndMayBeDestroyedInMidFall) {
    // There is no ground here, so the figure keeps falling.
    LoadScene("- {name: Dummy, template: Dummy}");
    Kill();
    RunFor(1);
    // The limbs have changed layers, so nothing is left on that of the hit boxes.
    EXPECT_FALSE(GetPhysics().OverlapsSphere(Vec3(0), 20, {hitBoxes}));
    const Vec3 hand = Object("Right Forearm").WorldPose().Apply({0, -0.27F, 0});
    EXPECT_LT(hand.y, -3);
    // The hand's collider is not among the layers that Kill set, yet it is found by the fallen
    // forearm, so it rides along.
    EXPECT_TRUE(GetPhysics().CastRay(hand + axis::right, -axis::right, 1, {hands}));

    // Takes away the middle of the figure while its other limbs are still falling, then the rest.
    Object("Chest").Destroy();
    RunFor(0.1F);
    Object("Dummy").Destroy();
    RunFor(0.1F);
    EXPECT_FALSE(GetPhysics().OverlapsSphere(Vec3(0), 20, {ragdolls}));
}

}  // namespace
}  // namespace engine
