/*
 * Gives the figure tests a physics stage with animation, graphics and a baked figure. The
 * constructor copies the figure's files into the test's content folder, so a derived test can load
 * the Dummy template at once.
 */
#pragma once

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/physics/PhysicsStage.h"

namespace engine {

/// Brings the baked figure of tests/content into a test's own content folder.
inline void CopyDummy(const Path& folder) {
    // A file that cannot be read is written empty, so the failure shows up only when a test loads
    // it.
    for (const char* file :
         {"rigs/Dummy.yaml", "models/Dummy.glb", "animators/Dummy.yaml", "templates/Dummy.yaml",
          "clips/Dummy/Walk.yaml", "clips/Dummy/Swing.yaml", "clips/Dummy/Flinch.yaml"})
        WriteFile(folder / file, ReadFile(ProgramFolder() / "test-content" / file).value_or(""));
}

// The constants are layer numbers and must agree with those in the content: a scene that writes
// `layer: 3` means `player`. Of the layers listed in SetMeetings, ragdolls meet layer 0, where
// objects without a layer of their own stand, and hands meet the player.
class DummyStage : public PhysicsStage {
protected:
    static constexpr int player = 3;
    static constexpr int ragdolls = 6;
    static constexpr int hitBoxes = 7;
    static constexpr int hands = 13;

    DummyStage() {
        AddAnimation(world);
        AddGraphics(world);
        CopyDummy(content.Location());
        GetPhysics().SetMeetings(std::array<LayerMeeting, 2>{{{ragdolls, {0}}, {hands, {player}}}});
    }

    Animator& GetAnimator() const { return Get<Animator>("Dummy"); }
};

}  // namespace engine
