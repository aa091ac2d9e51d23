/*
 * Derives placements from the top down: an object's placement yields slots for its children, and
 * each child's rectangle and pose are applied within its slot. `PlacementOf` climbs to the nearest
 * canvas for a single object, while `ForEachShown` descends from a canvas, carrying clip and tint
 * along. Both use `Slots` and `PlaceIn`, so they agree on where things lie.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Decides who counts towards a grid's cells. The count and both index loops must use this same
// test, or children would land in each other's cells.
bool TakesCell(const std::unique_ptr<SceneObject>& child) { return child->IsActive() && !child->IsDoomed(); }

/// Hands out the room in an object to its children.
class Slots {
public:
    Slots(const SceneObject& parent, const Placement& placement)
        : whole(placement), grid(parent.Find<Grid>()) {
        // Moves the origin before any slot is cut, so all children scroll together.
        if (const auto* view = parent.Find<ScrollView>()) whole.origin = whole.Apply(view->Scrolled());
        if (grid) count = static_cast<int>(std::ranges::count_if(parent.Children(), TakesCell));
    }

    Placement At(int index) const {
        // A hidden child can be asked about too. After 3 active ones its index is 3, so the grid
        // is worked out for 4 cells; with none active, this also keeps the count above 0.
        return grid ? whole.Part(grid->Cell(index, std::max(count, index + 1), whole.size)) : whole;
    }

private:
    Placement whole;
    const Grid* grid;
    int count = 0;
};

Placement PlaceIn(const Placement& slot, const SceneObject& object) {
    const auto* rect = object.Find<Rect>();
    const Area area = rect ? rect->AreaIn(slot.size) : Area{Vec2(0), slot.size};
    const Vec2 pivot = area.Size() * (rect ? rect->Pivot() : Vec2(0.5F));

    const Pose& pose = object.LocalPose();
    const glm::mat2 turn(Vec2(pose.rotation * axis::right) * pose.scale.x,
                         Vec2(pose.rotation * axis::up) * pose.scale.y);
    // Takes back the turned pivot so that the pivot stays put. For a 100 by 40 area with its pivot
    // at (50, 20), a quarter turn anticlockwise moves the origin by (70, -30).
    return {area.Size(), slot.Apply(area.min + pivot + Vec2(pose.position) - turn * pivot), slot.axes * turn};
}

}  // namespace

Placement PlacementOf(const SceneObject& object) {
    const auto* canvas = object.Find<Canvas>();
    return canvas ? canvas->Whole() : PlaceIn(SlotOf(object), object);
}

// Recurses through `PlacementOf` up to a canvas, and fails if it runs out of parents first.
Placement SlotOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) throw Fault("\"{}\" needs a Canvas on it or above it", object.Name());
    int index = 0;
    for (const auto& sibling : parent->Children()) {
        if (sibling.get() == &object) break;
        if (TakesCell(sibling)) ++index;
    }
    return Slots(*parent, PlacementOf(*parent)).At(index);
}

void ForEachShown(Element top, ElementVisitor visit) {
    if (const auto* fade = top.Live<Fade>()) top.tint.a *= std::min(fade->opacity, 1.0F);
    // Returns before the children, so a fully faded object hides its whole branch.
    if (top.tint.a <= 0) return;
    if (const auto* control = top.Live<Control>()) top.tint *= control->Tint();
    visit(top);

    if (top.object->Children().empty()) return;
    // Narrowed after the visit, so the view itself keeps the outer clip and only its children get
    // the smaller one.
    if (top.Live<ScrollView>()) top.clip = top.clip.Within(top.placement.Around());
    const Slots slots(*top.object, top.placement);
    int index = 0;
    for (const auto& child : top.object->Children()) {
        if (!TakesCell(child)) continue;
        // The index advances even for a child with its own canvas: it is not visited here but
        // still takes up its cell.
        const Placement slot = slots.At(index++);
        if (!child->Find<Canvas>())
            ForEachShown({child.get(), PlaceIn(slot, *child), top.clip, top.tint}, visit);
    }
}

void ForEachShown(const Canvas& canvas, ElementVisitor visit) {
    const Placement whole = canvas.Whole();
    ForEachShown({&canvas.Object(), whole, whole.Around()}, visit);
}

void ForEachOnScreen(const World& world, ElementVisitor visit) {
    for (const Canvas* canvas : world.Use<Canvases>().OnScreen()) ForEachShown(*canvas, visit);
}

}  // namespace engine
