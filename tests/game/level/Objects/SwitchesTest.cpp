/*
 * Tests small scene components that hide, show, break or destroy objects, in a room loaded afresh
 * by the constructor. Objects are moved into volumes by setting their position, and a few frames
 * are then played so that the physics step notices the contact.
 */
#include "game/level/Objects/Switches.h"

#include "support/GameTest.h"

namespace game {
namespace {

class Switches : public GameTest {
protected:
    Switches() { Play("load \"Helpers Room\"\nframes 2"); }

    /// Into the hedge's volume, and a step to notice it.
    void Push(std::string_view name) { Play("set {}.position.z 5\nframes 3", name); }
    bool PaneStands() const { return Object("Pane").Get<BoxCollider>().Enabled(); }
};

TEST_F(Switches, TheBreakingObjectGivesWayToAnythingButAFloor) {
    // Layer 12 is the floor's, which leaves the pane standing; 9 and 0 break it. The room is
    // loaded again for each case, because a broken pane would spoil the next one.
    for (const auto& [layer, stands] : {std::pair{12, true}, {9, false}, {0, false}}) {
        SCOPED_TRACE(layer);
        Play("load \"Helpers Room\"\nframes 2");
        // The hedge has stood on the floor from the start.
        EXPECT_TRUE(PaneStands());
        // The layer is set before the push, so the first contact already sees it.
        Play("set Slab.layer {}", layer);
        Push("Slab");
        EXPECT_EQ(PaneStands(), stands);
    }
}

// Three seconds at scale 0 must not count. Afterwards the object is still away at 0.85 and back by
// 1.05.
TEST_F(Switches, TheObjectComesBackASecondAfterItsStartInGameTime) {
    Play("call Sign:SetActiveObject.SetActiveObjectFalse\nexpect Sign.active == false");
    GetWorld().clock.scale = 0;
    Play("wait 3\nexpect Sign.active == false");
    GetWorld().clock.scale = 1;
    Play("wait 0.85\nexpect Sign.active == false\nwait 0.2\nexpect Sign.active == true");
}

TEST_F(Switches, BothNamesShowTheFirstObject) {
    for (const char* operation : {"AcrivateObject", "StartIntro"}) {
        SCOPED_TRACE(operation);
        Play("load \"Helpers Room\"\ncall Sign:SetActiveObject.{}\nexpect Note.active == true", operation);
    }
}

// The count falls from 4 to 3 when Rubbish reaches the bin, where the untagged slab had changed
// nothing, and to 2 when Late goes, between about 5.5 and 6.1 after that.
TEST_F(Switches, EachRuleOfDisableObjectHidesOrDestroysItsObject) {
    Play("expect Shy.active == false\nexpect Doormat.active == true");
    Object("Player").SetPosition({0, 0.82F, -5});
    Play("frames 3\nexpect Doormat.active == false\nexpect count(DisableObject) == 4");

    // Only what is tagged for it takes the bin away.
    Play(
        "set Slab.layer 9\nset Slab.position.x 5\nset Slab.position.z -5\nframes 3\nexpect Bin.active == "
        "true");
    Play("set Rubbish.position.z -5\nframes 3\nexpect count(DisableObject) == 3");
    Play("wait 5.5\nexpect Late.active == true\nwait 0.6\nexpect count(DisableObject) == 2");
}

}  // namespace
}  // namespace game
