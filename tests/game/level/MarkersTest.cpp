/*
 * Checks how the main and hint markers keep their state apart from what is drawn. A marker can be
 * on in markerState while its image stays dark.
 */
#include "support/GameTest.h"

namespace game {
namespace {

/// "Story Room", whose main marker starts on the point ahead.
class Marks : public GameTest {
protected:
    Marks() { Play("load \"Story Room\"\nframes 2"); }
};

// MarkerTarget2 turns the state back on, but the image stays off.
TEST_F(Marks, AMarkerSwitchedOffWhileHiddenStaysDarkWhenTheOthersAreShown) {
    Play(R"(call Markers.HideMarker
            call Markers.DisableMarker
            expect Markers.markerState == false
            expect "Main Marker":Image.enabled == false
            call Markers.ShowMarker
            expect "Main Marker":Image.enabled == false
            call Markers.MarkerTarget2
            frames 1
            expect Markers.markerState == true
            expect "Main Marker":Image.enabled == false)");
}

// The button is hidden by hand first, so its return can only come from the call.
TEST_F(Marks, DismissingTheHintMarkerGivesTheButtonBackEvenWhenNoHintWasShown) {
    Play(R"(set "Hint Button".active false
            expect Markers.hintMarkerState == false
            call Markers.DisableHintMarker
            expect "Hint Button".active == true)");
}

// The call fails on target 9, but the marker has been switched on by then, and the old target
// stays.
TEST_F(Marks, ATargetBeyondTheListSwitchesTheMarkerOnAndKeepsItsTarget) {
    Play("call Markers.DisableMarker");
    EXPECT_NE(Try("call Markers.MarkerTarget 9"), "");
    Play(R"(frames 1
            expect Markers.markerState == true
            expect "Main Marker":Image.enabled == true
            expect Markers.markerTarget.name == "Ahead")");
}

}  // namespace
}  // namespace game
