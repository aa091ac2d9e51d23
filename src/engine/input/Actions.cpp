/*
 * Turns what the keyboard and gamepad show in a frame into action values, and tells listeners.
 * `ActionMap::Enable` enters a map in the world's `ActionMaps`, whose `OnInput` then updates it by
 * reading its bindings and running the handlers. Map and service point at each other without
 * owning, so whichever is destroyed first clears the link in the other.
 */
#include "engine/input/Actions.h"

#include <algorithm>

#include "engine/input/Gamepad.h"
#include "engine/input/Keys.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr std::string_view leftStick = "Left Stick";

bool IsHeld(const Keys& keys, const Gamepad& gamepad, const ActionControl& control) {
    return control.device == ActionControl::Device::keyboard ? keys.IsHeld(control.name)
                                                             : gamepad.IsHeld(control.name);
}

Vec2 Read(const Keys& keys, const Gamepad& gamepad, const ActionControl& control) {
    if (control.device == ActionControl::Device::gamepad && control.name == leftStick)
        return gamepad.LeftStick();
    return {IsHeld(keys, gamepad, control) ? 1.0F : 0.0F, 0.0F};
}

bool WasPressed(const Keys& keys, const Gamepad& gamepad, const ActionControl& control) {
    return control.device == ActionControl::Device::keyboard ? keys.WasPressed(control.name)
                                                             : gamepad.WasPressed(control.name);
}

/// Four buttons, up, down, left and right, make a vector that is no longer on a diagonal than along an axis.
Vec2 Read(const Keys& keys, const Gamepad& gamepad, const ActionBinding& binding) {
    if (binding.controls.size() == 1) return Read(keys, gamepad, binding.controls.front());
    const auto part = [&](int index) { return Read(keys, gamepad, binding.controls[index]).x; };
    // Opposite buttons cancel out. Up and right give (1, 1), of length 1.41, which is scaled to
    // about (0.71, 0.71) below.
    const Vec2 vector{part(3) - part(2), part(0) - part(1)};
    const float length = glm::length(vector);
    return length > 1.0F ? vector / length : vector;
}

Vec2 Strongest(const Keys& keys, const Gamepad& gamepad, std::span<const ActionBinding> bindings) {
    Vec2 strongest{0};
    for (const ActionBinding& binding : bindings) {
        const Vec2 value = Read(keys, gamepad, binding);
        // Squared lengths suffice for comparing. On a tie the earlier binding wins.
        if (glm::dot(value, value) > glm::dot(strongest, strongest)) strongest = value;
    }
    return strongest;
}

}  // namespace

void Action::OnPerformed(Component& owner, Handler handler) {
    // Listeners whose owner is gone are dropped here, so the list does not keep growing.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    listeners.push_back({owner, std::move(handler)});
}

bool Action::Update(const Keys& keys, const Gamepad& gamepad) {
    const Vec2 strongest = Strongest(keys, gamepad, bindings);
    if (kind == Kind::button) {
        value = strongest;
        // Presses decide, not the value: a tap that began and ended between two frames still
        // performs the action, though its value is zero.
        return std::ranges::any_of(bindings, [&](const ActionBinding& binding) {
            return std::ranges::any_of(binding.controls, [&](const ActionControl& control) {
                return WasPressed(keys, gamepad, control);
            });
        });
    }
    // If W was held on enabling, (0, 1) is ignored until the vector differs. Letting go then
    // leaves the value at zero and performs nothing; adding D performs it with (0.71, 0.71).
    if (heldAtEnable) {
        if (strongest == *heldAtEnable) return false;
        heldAtEnable.reset();
    }
    const Vec2 previous = std::exchange(value, strongest);
    return value != previous && value != Vec2(0);
}

void Action::Reset(const Keys& keys, const Gamepad& gamepad) {
    value = Vec2(0);
    heldAtEnable.reset();
    // Without this, the first update would see a held control as a change from zero and perform
    // the action.
    if (kind == Kind::value && !initialStateCheck) heldAtEnable = Strongest(keys, gamepad, bindings);
}

void Action::TellListeners() const {
    // A copy, because a handler may add listeners.
    for (const Listener& listener : std::vector(listeners)) {
        // Checked right before each call, because an earlier handler may have ended this owner.
        if (listener.owner && listener.owner->IsLive())
            listener.owner->Guard([&] { listener.handler(*this); });
    }
}

Action& ActionMap::Find(std::string_view actionName) {
    const auto found = std::ranges::find(actions, actionName, &Action::name);
    if (found == actions.end()) throw Fault("the action map \"{}\" has no action \"{}\"", name, actionName);
    return *found;
}

void ActionMap::Enable(World& world) {
    // A map that is already enabled stays with its first world until it is disabled.
    if (IsEnabled()) return;
    maps = &world.Use<ActionMaps>();
    maps->enabled.push_back(this);
    for (Action& action : actions) action.Reset(maps->keys, maps->gamepad);
}

void ActionMap::Disable() {
    if (!IsEnabled()) return;
    std::erase(std::exchange(maps, nullptr)->enabled, this);
    for (Action& action : actions) action.value = Vec2(0);
}

// Every action is brought up to date before any handler runs, so that a handler reads them all as they are.
void ActionMap::Update() {
    std::vector<const Action*> performed;
    for (Action& action : actions) {
        if (action.Update(maps->keys, maps->gamepad)) performed.push_back(&action);
    }
    // If a handler disables this map, the remaining performed actions are still told, but read
    // zero.
    for (const Action* action : performed) action->TellListeners();
}

ActionMaps::~ActionMaps() {
    for (ActionMap* map : enabled) map->maps = nullptr;
}

// A handler may disable a map, so each is looked for again before it is updated.
void ActionMaps::OnInput() {
    // The copy keeps the loop valid while handlers change `enabled`. A map enabled by a handler
    // waits for the next input.
    for (ActionMap* map : std::vector(enabled)) {
        if (std::ranges::find(enabled, map) != enabled.end()) map->Update();
    }
}

}  // namespace engine
