#pragma once

#include "engine/ui/Placement.h"
#include "engine/world/SceneObject.h"

// Nothing about a layout is kept: it is worked out when a finger lands, something is drawn, or code asks.

namespace engine {

class Canvas;

/// Where an object is, shown or not. Raises a `Fault` if it is on no canvas.
Placement PlacementOf(const SceneObject& object);

/// What its parent gives it to lie in: the parent's rectangle, scrolled, or a cell of it.
Placement SlotOf(const SceneObject& object);

/// An object as it is shown.
struct Element {
    const SceneObject* object;
    Placement placement;
    Area clip;      ///< What the canvas and the scroll views around it let show.
    Color tint{1};  ///< From the fades and controls on it and around it.

    /// Its object's `T`, if that is enabled.
    template <class T>
    T* Live() const {
        T* component = object->Find<T>();
        return component && component->IsLive() ? component : nullptr;
    }
};

using ElementVisitor = FunctionRef<void(const Element&)>;

/// In drawing order, leaving out what is hidden and what has a canvas of its own.
void ForEachShown(const Canvas& canvas, ElementVisitor visit);
void ForEachShown(Element top, ElementVisitor visit);

/// The same for every canvas on the screen, from the bottom up.
void ForEachOnScreen(const World& world, ElementVisitor visit);

}  // namespace engine
