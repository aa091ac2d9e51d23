#include "app/KeyStick.h"

#include "engine/ui/Grips.h"
#include "engine/world/Screen.h"

namespace app {
namespace {

using namespace engine;

/// Parts of the screen's size, and of its height.
constexpr Vec2 restingPlace{0.25F, 0.5F};
constexpr float reach = 0.1F;

/// Only a bare touch area will do: a key must not press whatever button an open window has in that place.
TouchArea* BareAreaAt(const World& world, Vec2 pixel) {
    Control* control = LandingAt(world, pixel).control;
    return control && typeid(*control) == typeid(TouchArea) ? static_cast<TouchArea*>(control) : nullptr;
}

}  // namespace

void KeyStick::Push(Vec2 direction) {
    auto& touches = world.Use<Touches>();
    const Vec2 screen = world.Use<Screen>().Size();
    const Vec2 rest = restingPlace * screen;
    TouchArea* wanted = direction == Vec2(0) ? nullptr : BareAreaAt(world, rest);

    // Landing anew after a window, a scene change or a stay in the background lets a held key walk on.
    if (!wanted || wanted != area.Get() || !wanted->IsHeld()) {
        touches.Up(finger);
        area = wanted;
        if (wanted) touches.Down(finger, rest);
    }
    if (wanted) touches.Move(finger, rest + glm::normalize(direction) * reach * screen.y);
}

}  // namespace app
