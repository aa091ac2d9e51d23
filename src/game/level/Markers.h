/*
 * Declares the marker component, whose short operations each build a Pin over one marker's fields
 * and then call SetActive or PointAt on it. The Pin holds nothing of its own: all state stays in
 * the component's fields, and a Pin can be made anew for each call. OnFrame and SetShown go
 * through the four of them by way of Pins.
 */
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Pins four images of the HUD over points of the level: the objective, two side points and a bought hint.
/// A marker whose target is gone switches itself off.
class Markers : public Component {
public:
    // Set in OnCreate, so other components can use it only after that.
    static inline Ref<Markers> instance;
    static void Describe(Type<Markers>& type);

    // Keeps the target it had. If that is null, the next OnFrame switches the marker off again.
    void EnableMarker() { Main().SetActive(true); }
    void DisableMarker() { Main().SetActive(false); }
    void MarkerTarget(int number) { Main().PointAt(markerTargets, number); }
    // Forms without an argument for the fixed entries 1 to 10, each registered as an operation of
    // its own. An entry must exist in markerTargets before its form is called.
    void MarkerTarget1() { MarkerTarget(1); }
    void MarkerTarget2() { MarkerTarget(2); }
    void MarkerTarget3() { MarkerTarget(3); }
    void MarkerTarget4() { MarkerTarget(4); }
    void MarkerTarget5() { MarkerTarget(5); }
    void MarkerTarget6() { MarkerTarget(6); }
    void MarkerTarget7() { MarkerTarget(7); }
    void MarkerTarget8() { MarkerTarget(8); }
    void MarkerTarget9() { MarkerTarget(9); }
    void MarkerTarget10() { MarkerTarget(10); }

    // NOLINTBEGIN(readability-identifier-naming)
    void additionalMarker1Target1() { Additional1().PointAt(additionalMarkerTargets, 1); }
    // The two side markers share one list, where each has its own entry: 1 for the first and 2 for
    // the second.
    void additionalMarker2Target1() { Additional2().PointAt(additionalMarkerTargets, 2); }
    // NOLINTEND(readability-identifier-naming)
    void EnableAdditionalMarker1() { Additional1().SetActive(true); }
    void EnableAdditionalMarker2() { Additional2().SetActive(true); }
    void DisableAdditionalMarker1() { Additional1().SetActive(false); }
    void DisableAdditionalMarker2() { Additional2().SetActive(false); }

    void HintMarkerTarget(int number) { Hint().PointAt(hintMarkerTargets, number); }
    void EnableHintMarker() { Hint().SetActive(true); }
    // Unlike the other Disable methods, it also enables the hint button, and OnFrame calls it when
    // the hint's target is lost.
    void DisableHintMarker();

    /// These two reach only the markers that are active.
    void ShowMarker() { SetShown(true); }
    void HideMarker() { SetShown(false); }

    Ref<SceneObject> markerTarget;

private:
    /// The fields of one marker.
    struct Pin {
        // As these are references, the const methods can still change the component's fields
        // through them. A Pin must not outlive its component.
        Ref<Image>& image;
        Ref<SceneObject>& target;
        // Whether the HUD lets the marker be seen, while active tells whether it is in use.
        // SetActive(true) enables the image only when this is set.
        bool& shown;
        bool& active;

        void SetActive(bool on) const;
        void PointAt(const List<Ref<SceneObject>>& targets, int number) const;
    };

    // The order must be that of Pin's members. The last two are both bool references, so swapping
    // them would compile and mix up hiding with switching off.
    Pin Main() { return {marker, markerTarget, markerShowState, markerState}; }
    Pin Additional1() {
        return {additionalMarker1, additionalMarker1Target, additionalMarker1ShowState,
                additionalMarker1State};
    }
    Pin Additional2() {
        return {additionalMarker2, additionalMarker2Target, additionalMarker2ShowState,
                additionalMarker2State};
    }
    Pin Hint() { return {hintMarker, hintMarkerTarget, hintMarkerShowState, hintMarkerState}; }
    // The array is made afresh on each call, but its entries refer to the same fields, so changes
    // made through them last.
    std::array<Pin, 4> Pins() { return {Main(), Additional1(), Additional2(), Hint()}; }

    void OnCreate() override { instance = *this; }
    void OnStart() override;
    void OnFrame() override;
    void SetShown(bool shown);
    void Place(const Pin& pin) const;

    Ref<Camera> playerCamera;
    Ref<Image> marker;
    Ref<Image> additionalMarker1;
    Ref<Image> additionalMarker2;
    Ref<Image> hintMarker;

    List<Ref<SceneObject>> markerTargets;  ///< It starts on the first.
    bool markerShowState = true;
    // Only the main marker starts active. OnStart switches it off if there is no first target.
    bool markerState = true;

    List<Ref<SceneObject>> additionalMarkerTargets;  ///< The first is not used.
    Ref<SceneObject> additionalMarker1Target;
    Ref<SceneObject> additionalMarker2Target;
    // Starts as true, so that the first PointAt shows the image at once.
    bool additionalMarker1ShowState = true;
    bool additionalMarker1State = false;
    bool additionalMarker2ShowState = true;
    bool additionalMarker2State = false;

    List<Ref<SceneObject>> hintMarkerTargets;
    Ref<SceneObject> hintMarkerTarget;
    bool hintMarkerShowState = true;
    bool hintMarkerState = false;

    List<Ref<SceneObject>> gameObjects;  ///< In "Drosk 5", the three interactables that are marked at first.
};

}  // namespace game
