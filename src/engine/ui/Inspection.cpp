/*
 * Answers questions about the interface by walking the elements on the screen as drawing and input
 * do. Reachability is tested by trying pixels with `LandingAt`, so the answers agree with what a
 * real finger would meet. Flaws in the layout are found by comparing rectangles with the screen.
 */
#include "engine/ui/Inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Grips.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/world/Screen.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// The places tried along each side of a control, as shares of it.
constexpr std::array tries{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

Area WholeScreen(const World& world) { return {Vec2(0), world.Use<Screen>().Size()}; }

// Takes a disabled control too, unlike the search for a landing, so that `FindSpot` can name that
// as the obstacle.
const Control* ControlAround(const SceneObject* object) {
    while (object && !object->Find<Control>()) object = object->Parent();
    return object ? object->Find<Control>() : nullptr;
}

FingerSpot FindSpot(const Element& element, const Control& control) {
    const World& world = control.GetWorld();
    if (!control.IsLive()) return {.obstacle = "is disabled"};
    if (!control.IsInteractable()) return {.obstacle = "is not interactable"};

    const Area around = element.placement.Around();
    // Tested before the clip, so that a control beyond the screen is not reported as scrolled
    // away.
    if (around.Within(WholeScreen(world)).IsEmpty()) return {.obstacle = "is off the screen"};
    const Area shown = around.Within(element.clip);
    if (shown.IsEmpty()) return {.obstacle = "is scrolled out of view"};

    const SceneObject* cover = nullptr;
    for (const float y : tries) {
        for (const float x : tries) {
            // Shares of the visible part, not of the whole control. If that spans 100 to 200
            // across, the middle row tries 150, 130, 170, 110 and 190; up to 25 points are tried.
            const Vec2 pixel = glm::mix(shown.min, shown.max, Vec2(x, y));
            const Landing landing = LandingAt(world, pixel);
            if (landing.control == &control) return {pixel};
            // Keeps the first object met, so the message names what lies closest to the middle of
            // the tries.
            if (!cover) cover = landing.object;
        }
    }
    return {.obstacle =
                cover ? fmt::format("is covered by \"{}\"", cover->FullPath()) : "takes no fingers there"};
}

/// What a scroll view clips does not leave the screen.
bool LeavesScreen(const Area& area, const Area& clip, const Area& screen) {
    // A pixel of slack on every side: on a screen 1920 wide, an edge at -0.5 or 1920.5 passes.
    constexpr float pixel = 1.0F;
    const Area allowed{screen.min - pixel, screen.max + pixel};
    // Recognises a scroll view only by a clip whose size differs from the screen's by more than a
    // pixel.
    const bool clipped = glm::distance(clip.Size(), screen.Size()) > pixel;
    return !clipped && !(allowed.Contains(area.min) && allowed.Contains(area.max));
}

}  // namespace

FingerSpot FindFingerSpot(const SceneObject& object) {
    const Control* control = ControlAround(&object);
    if (!control) return {.obstacle = "is not a control"};
    // Stands if the walk never reaches the object, since hidden elements are not visited.
    FingerSpot spot{.obstacle = "is hidden"};
    ForEachOnScreen(object.GetWorld(), [&](const Element& element) {
        // The spot is sought in the rectangle of the object asked about, even if the control is on
        // a parent.
        if (element.object == &object) spot = FindSpot(element, *control);
    });
    return spot;
}

std::vector<Control*> ReachableControls(const World& world) {
    std::vector<Control*> controls;
    ForEachOnScreen(world, [&](const Element& element) {
        auto* control = element.Live<Control>();
        // Each try walks all the canvases again, so the cost grows quickly with the number of
        // controls.
        if (control && FindSpot(element, *control).pixel) controls.push_back(control);
    });
    return controls;
}

std::vector<std::string> FindLayoutFlaws(const World& world) {
    std::vector<std::string> flaws;
    const Area screen = WholeScreen(world);
    ForEachOnScreen(world, [&](const Element& element) {
        const auto report = [&](std::string_view flaw) {
            flaws.push_back(fmt::format("\"{}\": {}", element.object->FullPath(), flaw));
        };
        const Placement& place = element.placement;
        if (element.Live<Control>() && LeavesScreen(place.Around(), element.clip, screen))
            report("the control leaves the screen");

        const auto* label = element.Live<Label>();
        // Ends the visit to this element only; the walk goes on.
        if (!label || label->text.empty()) return;
        const SetText& text = label->SetIn(place.size);
        if (!text.fits) report("the text does not fit its rectangle");
        // Measures the extent of the text, which can leave the screen although its rectangle does
        // not.
        if (LeavesScreen(place.Part(text.extent).Around(), element.clip, screen))
            report("the text leaves the screen");
    });
    return flaws;
}

}  // namespace engine
