/*
 * Works out a canvas's placement, and lists it in `Canvases` while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Canvases.h"
#include "engine/world/Reflect.h"
#include "engine/world/Screen.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) { type.FIELD(order).FIELD(worldSize); }

Placement Canvas::Whole() const {
    if (worldSize) return {*worldSize, *worldSize * -0.5F};
    const Vec2 pixels = Use<Screen>().Size();
    // A screen of 2560 by 1440 pixels gives 2 pixels per unit, and a canvas 1280 units wide.
    const float pixelsPerUnit = pixels.y / height;
    return {pixels / pixelsPerUnit, Vec2(0), glm::mat2(pixelsPerUnit)};
}

void Canvas::OnEnable() { Use<Canvases>().Add(*this); }

void Canvas::OnDisable() { Use<Canvases>().Remove(*this); }

}  // namespace engine
