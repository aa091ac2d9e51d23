/*
 * Keeps the image of each active marker over the screen position of its target, held inside the
 * edges of the screen. The functions work on a Pin, a set of references to one marker's fields, so
 * the same code serves all four. PointAt activates a marker and gives it a target, after which
 * OnFrame places it in each frame or switches it off once the target is gone. SetShown hides the
 * images without forgetting which markers are active.
 */
#include "game/level/Markers.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Rect.h"
#include "engine/world/Screen.h"
#include "game/UI/Shop/Hints.h"
#include "game/core/Functions.h"
#include "game/core/Interactables/InteractableObject.h"

namespace game {
namespace {

/// An interactable with this as its first number needs no marker.
constexpr int finishedNumber = 3;

/// Unlike `std::clamp`, it takes an image that is larger than the screen.
float KeepInside(float place, float margin, float length) {
    // The near edge wins when the margins overlap. With length 100 and margin 60, a place of 50
    // gives 60 and a place of 70 gives 40, whereas std::clamp is undefined for bounds that are the
    // wrong way round.
    return place < margin ? margin : std::min(place, length - margin);
}

}  // namespace

void Markers::Describe(Type<Markers>& type) {
    type.FIELD(playerCamera).FIELD(marker).FIELD(additionalMarker1).FIELD(additionalMarker2);
    type.FIELD(hintMarker).FIELD(gameObjects);
    type.FIELD(markerTargets).FIELD(markerTarget).FIELD(markerShowState).FIELD(markerState);
    type.FIELD(additionalMarkerTargets).FIELD(additionalMarker1Target).FIELD(additionalMarker2Target);
    type.FIELD(additionalMarker1ShowState).FIELD(additionalMarker1State);
    type.FIELD(additionalMarker2ShowState).FIELD(additionalMarker2State);
    type.FIELD(hintMarkerTargets).FIELD(hintMarkerTarget).FIELD(hintMarkerShowState).FIELD(hintMarkerState);

    type.OPERATION(EnableMarker).OPERATION(DisableMarker).OPERATION(MarkerTarget).OPERATION(MarkerTarget1);
    type.OPERATION(MarkerTarget2).OPERATION(MarkerTarget3).OPERATION(MarkerTarget4).OPERATION(MarkerTarget5);
    type.OPERATION(MarkerTarget6).OPERATION(MarkerTarget7).OPERATION(MarkerTarget8).OPERATION(MarkerTarget9);
    type.OPERATION(MarkerTarget10).OPERATION(additionalMarker1Target1).OPERATION(additionalMarker2Target1);
    type.OPERATION(EnableAdditionalMarker1).OPERATION(EnableAdditionalMarker2);
    type.OPERATION(DisableAdditionalMarker1).OPERATION(DisableAdditionalMarker2);
    type.OPERATION(HintMarkerTarget).OPERATION(EnableHintMarker).OPERATION(DisableHintMarker);
    type.OPERATION(ShowMarker).OPERATION(HideMarker);
}

void Markers::Pin::SetActive(bool on) const {
    active = on;
    // While the marker is hidden, only the flag changes, and a later SetShown(true) enables the
    // image of an active marker.
    if (shown) image->SetEnabled(on);
}

// The number is a plain index, so 1 picks the second entry of the list. If that entry is null,
// OnFrame switches the marker off again.
void Markers::Pin::PointAt(const List<Ref<SceneObject>>& targets, int number) const {
    SetActive(true);
    target = targets[number];
}

void Markers::OnStart() {
    // The test for an empty list must come first, as it guards the access to entry 0. The main
    // marker is active by default, so without a first target it has to be switched off here.
    if (!markerTargets.empty() && markerTargets[0]) {
        markerTarget = markerTargets[0];
    } else {
        DisableMarker();
    }
    if (Functions::instance->currentLevelName != levels::drosk5) return;

    const auto unfinished = [&](int entry) {
        return gameObjects[entry]->Get<InteractableObject>().numbers[0] != finishedNumber;
    };
    // Entry 0 belongs to the main marker, 1 and 2 to the side ones. If the first interactable is
    // finished, the main marker keeps the state it was given above.
    if (unfinished(0)) MarkerTarget(1);
    if (unfinished(1)) additionalMarker1Target1();
    if (unfinished(2)) additionalMarker2Target1();
}

void Markers::OnFrame() {
    // The hint goes ahead of the loop because losing its target must also bring back the hint
    // button, which the loop's plain SetActive(false) would not do. This clears hintMarkerState,
    // so it happens once for each loss.
    if (hintMarkerState && !hintMarkerTarget) DisableHintMarker();
    for (const Pin& pin : Pins()) {
        if (pin.active) pin.target ? Place(pin) : pin.SetActive(false);
    }
}

void Markers::DisableHintMarker() {
    Hint().SetActive(false);
    Hints::instance->EnableHintButton();
}

void Markers::SetShown(bool shown) {
    for (const Pin& pin : Pins()) {
        if (!pin.active) continue;
        pin.shown = shown;
        pin.image->SetEnabled(shown);
    }
}

void Markers::Place(const Pin& pin) const {
    Rect& rect = pin.image->Object().Get<Rect>();
    // Half the image's size serves as the margin, which keeps the whole image in view and not just
    // its middle.
    const Vec2 half = rect.OnScreen().Size() * 0.5F;
    const Vec2 screen = Use<Screen>().Size();
    Vec3 spot = playerCamera->WorldToScreen(pin.target->Position());
    // What is behind comes out mirrored. It goes to the bottom corner on the side that it really lies on.
    if (spot.z < 0) spot = {spot.x < std::floor(screen.x / 2) ? screen.x - half.x : half.x, half.y, 0};
    // On a screen 1920 wide, an image 100 wide has half.x = 50, so x stays within 50 and 1870. A
    // target behind the camera that comes out at x = 300 is put at 1870.
    rect.MoveOnScreen({KeepInside(spot.x, half.x, screen.x), KeepInside(spot.y, half.y, screen.y)});
}

}  // namespace game
