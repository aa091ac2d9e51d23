/*
 * Poses, draws and drops a skinned figure and reads the outcome back from the picture. The fixture
 * adds animation and physics to the world and copies the figure's files. ShootDummy then loads the
 * scene, makes the figure glow white and draws it. Covers and Covered read the last picture, so a
 * test that changes a pose or a material has to call Draw before it asks again.
 */
#include "Dummy.h"
#include "engine/graphics/SkinnedRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/renderer/Studio.h"

namespace engine {
namespace {

class Skinning : public Studio {
protected:
    Skinning() {
        AddAnimation(world);
        AddPhysics(world);
        CopyDummy(content.Location());
    }

    /// It faces to the right.
    void ShootDummy(std::string_view others = "") {
        // `others` follows a line break, as further entries of the same scene list.
        Shoot(fmt::format(
            "- {{name: Dummy, template: Dummy, position: [0, -1, 2], rotation: [0, 90, 0]}}\n{}", others));
        Set("Body:SkinnedRenderer.materials[0].emission", "#ffffff");
        Draw();
    }

    // The point is given in the figure's own space, so it keeps its meaning when the figure is
    // moved or turned.
    bool Covers(Vec3 inModel) const { return At(Object("Dummy").WorldPose().Apply(inModel)).r > 0; }

    int Covered() const {
        return static_cast<int>(
            std::ranges::count_if(picture.texels, [](Texel texel) { return texel.r > 0; }));
    }

    // Limbs that are no longer kinematic are left to the physics, which turns the figure into a
    // ragdoll.
    void Kill() const {
        for (RigidBody* limb : Object("Dummy").FindAllInTree<RigidBody>()) limb->SetKinematic(false);
    }
};

TEST_F(Skinning, BakedCornersShareTheBonesAtAJointAndChangeSidesInAMirror) {
    const Asset<Model> model = world.Use<Assets>().Get<Model>("Dummy");
    const Mesh& mesh = model->meshes.at(0);
    int atKnees = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 place = mesh.vertices[i].position;
        // Only the legs are checked, where the sign of x tells the side. The knees are at 0.5, so
        // a vertex there is shared half and half by two bones, and any other hangs on one.
        if (place.y > 0.6F) continue;
        const Influence& influence = mesh.influences.at(i);
        EXPECT_THAT(model->joints.at(influence.joints[0]).name,
                    testing::StartsWith(place.x < 0 ? "Left" : "Right"));
        const bool atKnee = std::abs(place.y - 0.5F) < 0.01F;
        EXPECT_NEAR(influence.second, atKnee ? 0.5F : 0, 0.1F);
        atKnees += atKnee ? 1 : 0;
    }
    EXPECT_GE(atKnees, 12);
}

TEST_F(Skinning, ALimbIsDrawnWhereItsBoneIs) {
    ShootDummy();
    const Vec3 raisedForearm{0.23F, 1.43F, 0.5F};
    EXPECT_FALSE(Covers(raisedForearm));
    Get<Animator>("Dummy").SetBool("Attack", true);
    RunFor(0.5F);
    Draw();
    EXPECT_TRUE(Covers(raisedForearm));
    EXPECT_TRUE(Covers({0, 1.64F, 0})) << "the head stays";
}

TEST_F(Skinning, ARagdollIsCulledByWhereItLiesAndNotByItsObject) {
    ShootDummy();
    Kill();
    RunFor(2);
    Draw();
    EXPECT_EQ(stats.drawCalls, 0);
    // The object named Dummy stays behind while the limbs fall, so the eye has to follow the hips
    // to see them.
    Object("Eye").SetPosition(Object("Hips").Position() - 2.0F * axis::forward);
    Draw();
    EXPECT_GT(Middle().r, 0);
}

TEST_F(Skinning, DissolvingEatsTheModelAwayFromAGlowingEdge) {
    ShootDummy();
    // From the front, where no limb shows through the holes in another.
    Object("Dummy").SetEuler({0, 180, 0});
    Draw();
    const int whole = Covered();
    Set("Body:SkinnedRenderer.materials[0].emission", "#000000");
    // With color and emission both black, a red above 200 can only come from the glowing edge.
    Set("Body:SkinnedRenderer.materials[0].color", "#000000");
    Set("Body:SkinnedRenderer.dissolve", "0.5");
    Draw();
    EXPECT_TRUE(std::ranges::any_of(picture.texels, [](Texel texel) { return texel.r > 200; }));

    Set("Body:SkinnedRenderer.materials[0].emission", "#ffffff");
    Draw();
    // If the whole figure covers 1000 texels, this wants 251 to 899 of them, and fewer than 20 at
    // 0.99.
    EXPECT_GT(Covered(), whole / 4);
    EXPECT_LT(Covered(), whole * 9 / 10);
    Set("Body:SkinnedRenderer.dissolve", "0.99");
    Draw();
    EXPECT_LT(Covered(), whole / 50);
}

TEST_F(Skinning, DrawingDoesNotChangeHowARunGoes) {
    world.Use<Physics>().SetMeetings(std::array<LayerMeeting, 1>{{{0, {7, 13}}}});
    const auto run = [&](bool drawn) {
        // A whole number of physics steps in each frame, so that both runs start alike.
        frameSeconds = 2 * Clock::physicsStep;
        // Both runs draw once in here, so what tells them apart is the Draw after each frame.
        ShootDummy("- {name: Floor, position: [0, -1.5, 0], BoxCollider: {size: [20, 1, 20]}}");
        Get<Animator>("Dummy").SetBool("Walk", true);
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == 15) Kill();
            RunFrames();
            if (drawn) Draw();
        }
        return world.Hash();
    };
    EXPECT_EQ(run(false), run(true));
}

}  // namespace
}  // namespace engine
