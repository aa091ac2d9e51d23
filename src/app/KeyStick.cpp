#include "app/KeyStick.h"

#include "engine/ui/Grips.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/TouchArea.h"
#include "engine/world/Screen.h"

namespace app {
namespace {

using namespace engine;

/// Parts of the screen's size, and of its height.
constexpr Vec2 restingPlace{0.25F, 0.5F};
constexpr float reach = 0.1F;

constexpr std::string_view runButton = "Run Button";

/// A control, and where the finger lands on it.
struct Hold {
    Control* control = nullptr;
    Vec2 pixel{0};
};

/// Only a bare touch area will do: a key must not press whatever button an open window has in that place.
Hold StickAt(const World& world, Vec2 pixel) {
    Control* control = LandingAt(world, pixel).control;
    return {control && typeid(*control) == typeid(TouchArea) ? control : nullptr, pixel};
}

Hold RunButton(const World& world) {
    const SceneObject* button = world.FindByName(runButton);
    const std::optional<Vec2> spot = button ? FindFingerSpot(*button).pixel : std::nullopt;
    return spot ? Hold{LandingAt(world, *spot).control, *spot} : Hold{};
}

}  // namespace

void KeyStick::Push(Vec2 direction, bool run) {
    auto& touches = world.Use<Touches>();
    const Vec2 screen = world.Use<Screen>().Size();
    const Vec2 rest = restingPlace * screen;
    Hold wanted = run ? RunButton(world) : Hold{};
    const bool steering = !wanted.control && direction != Vec2(0);
    if (steering) wanted = StickAt(world, rest);

    // Landing anew after a window, a scene change or a stay in the background lets a held key go on.
    if (!wanted.control || wanted.control != held.Get() || !wanted.control->IsHeld()) {
        touches.Up(finger);
        held = wanted.control;
        if (wanted.control) touches.Down(finger, wanted.pixel);
    }
    if (steering && wanted.control) touches.Move(finger, rest + glm::normalize(direction) * reach * screen.y);
}

}  // namespace app
