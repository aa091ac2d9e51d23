/*
 * Drops items from the pose of their hand models and checks where they end up once physics has
 * settled. Drop goes around the inventory and spawns the prefab itself, so no item has to be
 * carried and no amount changes. ExpectWithinReach then takes the item at rest and tries to pick
 * it from the camera with a slightly missed aim.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PickVolume.h"
#include "support/GameTest.h"

namespace game {
namespace {

class DroppedItems : public GameTest {
protected:
    // The kind needs a hand model and a prefab, as neither is checked here.
    SceneObject& Drop(const ItemKind& kind) {
        PlayerInventory& inventory = *PlayerInventory::instance;
        const SceneObject& hand = *(inventory.*kind.model);
        const auto original = GetWorld().Use<Assets>().Get<Template>((inventory.*kind.prefab).address);
        return GetWorld().Use<Scenes>().Spawn(original, hand.Position(), hand.Rotation());
    }

    void ExpectWithinReach(SceneObject& dropped, std::string_view key) {
        auto& physics = GetWorld().Use<Physics>();
        const MeshRenderer& renderer = *dropped.FindAllInTree<MeshRenderer>().front();
        // The centre of the model's bounds is used because an object's origin may lie away from
        // what is visible.
        const Vec3 middle = renderer.Object().WorldPose().Apply(renderer.GetModel()->bounds.Center());
        const Vec3 eye = Object("Player/Camera").Position();

        EXPECT_TRUE(dropped.Find<RigidBody>()->IsAsleep());
        const auto ground = physics.CastRay(middle, -axis::up, 1, {layers::floors});
        ASSERT_TRUE(ground) << "it is under the ground";
        EXPECT_LT(ground->distance, 0.3F);
        EXPECT_LT(glm::distance(middle, eye), 2.5F);

        // A near miss falls on its pick volume, in front of the ground.
        const Vec3 nearMiss = middle + Vec3(0.07F, 0, 0.07F);
        // Both calls get the same unnormalised direction, and the distance found here becomes the
        // reach of the pick, so the two must measure distance alike.
        const auto floor = physics.CastRay(eye, nearMiss - eye, 3, {layers::floors});
        ASSERT_TRUE(floor);
        const SceneObject* picked = PickAlong(physics, eye, nearMiss - eye, floor->distance, {layers::items},
                                              [](const SceneObject&) { return true; });
        ASSERT_TRUE(picked);
        const auto* item = picked->Find<InteractableItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->item.Address(), key);
    }
};

TEST_F(DroppedItems, EveryKindComesToRestOnTheGroundWhereItCanBePickedUp) {
    // A positive pitch looks down, so -50 is a view upwards.
    for (const auto& [scene, pitch] :
         {std::pair{"Test Room", 0.0F}, {"Outside", -50.0F}, {"Outside", 70.0F}}) {
        Play("load \"{}\"\nwait 0.5", scene);
        if (std::string_view(scene) == "Outside") {
            Play(R"(until "HUD Canvas".active == true 14
                    call "Transition Manager":CutsceneManager.PlayTransition1
                    wait 3)");
        }
        for (const ItemKind& kind : ItemKinds()) {
            SCOPED_TRACE(fmt::format("{} in {}, looking {} degrees down", kind.key, scene, pitch));
            Object("Player/Camera").SetLocalRotation(FromEuler({pitch, 0, 0}));
            SceneObject& dropped = Drop(kind);
            // The wait must be long enough for the body to fall asleep, which is checked first.
            Play("wait 6");
            ExpectWithinReach(dropped, kind.key);
            // Removed so that the next item cannot land on it.
            dropped.Destroy();
        }
    }
}

TEST_F(DroppedItems, NothingIsLostThroughAWallThatThePlayerTouches) {
    constexpr float wall = 0.32F;
    Play("load \"Test Room\"\nspawn \"Thin Wall\" 0 0 {}\nwait 0.5", wall);
    for (const Vec3 view : {Vec3(0), Vec3(-30, 25, 0), Vec3(20, -45, 0), Vec3(0, 90, 0)}) {
        for (const ItemKind& kind : ItemKinds()) {
            Object("Player/Camera").SetLocalRotation(FromEuler(view));
            SceneObject& dropped = Drop(kind);
            Play("wait 3");
            // The wall stands at z 0.32, so an item at or past that has gone through it.
            EXPECT_LT(dropped.Position().z, wall) << kind.key << " at a yaw of " << view.y;
            dropped.Destroy();
        }
    }
}

}  // namespace
}  // namespace game
