#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/world/Component.h"

namespace engine {

class ActionMaps;
class Gamepad;
class Keys;
class World;

/// A key or a gamepad control, as "keyboard/Space", "gamepad/South" or "gamepad/Left Stick".
struct ActionControl {
    enum class Device : std::uint8_t { keyboard, gamepad };

    Device device = Device::keyboard;
    std::string name;
};

/// What an action listens to: one control, or four buttons that make a vector ("2D Vector").
struct ActionBinding {
    std::vector<ActionControl> controls;  ///< One, or up, down, left and right.
    std::string group;                    ///< The control scheme it belongs to; may be empty.
};

/// Something that the player can do, whatever control does it.
class Action {
public:
    enum class Kind : std::uint8_t { button, value };
    using Handler = std::function<void(const Action&)>;

    Action(std::string actionName, Kind actionKind, bool checksInitialState, std::vector<ActionBinding> bound)
        : name(std::move(actionName)),
          kind(actionKind),
          initialStateCheck(checksInitialState),
          bindings(std::move(bound)) {}

    const std::string& Name() const { return name; }
    std::span<const ActionBinding> Bindings() const { return bindings; }

    /// Of the binding that is pushed furthest: a held button is (1, 0), a stick or a vector lies within the
    /// unit circle. Zero while its map is disabled.
    Vec2 ReadVector() const { return value; }

    /// `handler` hears, as a callback of `owner` while that is live, of each time the action is performed:
    /// a button when it goes down, a value when it changes to anything but zero.
    void OnPerformed(Component& owner, Handler handler);

private:
    friend class ActionMap;

    struct Listener {
        Ref<Component> owner;
        Handler handler;
    };

    /// True if it was performed.
    bool Update(const Keys& keys, const Gamepad& gamepad);
    void Reset(const Keys& keys, const Gamepad& gamepad);
    void TellListeners() const;

    std::string name;
    Kind kind;
    /// A value action sees at once what is held when its map is enabled; otherwise only once that changes.
    bool initialStateCheck;
    std::vector<ActionBinding> bindings;
    std::vector<Listener> listeners;
    Vec2 value{0};
    std::optional<Vec2> heldAtEnable;  ///< Ignored until the controls leave it.
};

/// Actions that are enabled and disabled together, such as those of the player on foot.
class ActionMap {
public:
    ActionMap() = default;
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;
    ~ActionMap() { Disable(); }

    const std::string& Name() const { return name; }

    /// Raises a `Fault` if it has no such action.
    Action& Find(std::string_view actionName);

    /// From the next input on, its actions follow `world`'s keyboard and gamepad.
    void Enable(World& world);
    void Disable();
    bool IsEnabled() const { return maps != nullptr; }

private:
    friend class ActionSet;
    friend class ActionMaps;

    void Update();

    std::string name;
    std::vector<Action> actions;
    ActionMaps* maps = nullptr;
};

/// Which devices a player needs for a set of bindings.
struct ControlScheme {
    std::string name;
    std::vector<std::string> devices;  ///< "keyboard", "gamepad" or "touchscreen".
};

/// Action maps as they are written in JSON:
///
///     {"name": "Vehicle",
///      "maps": [{"name": "Driving", "actions": [
///          {"name": "Horn", "type": "button", "bindings": [{"control": "keyboard/H", "group": "Keyboard"}]},
///          {"name": "Steer", "type": "value", "initialStateCheck": true, "bindings": [
///              {"composite": "2D Vector", "group": "Keyboard",
///               "parts": {"up": "keyboard/W", "down": "keyboard/S", "left": "keyboard/A", "right":
///               "keyboard/D"}},
///              {"control": "gamepad/Left Stick", "group": "Gamepad"}]}]}],
///      "controlSchemes": [{"name": "Keyboard", "devices": ["keyboard"]}, {"name": "Gamepad", "devices":
///      ["gamepad"]}]}
///
/// Keys go by the names that `Keys` uses, gamepad buttons by those of `Gamepad::buttonNames`.
class ActionSet {
public:
    /// Raises a `Fault` that says what is wrong with the text.
    static ActionSet Read(std::string_view text);

    const std::string& Name() const { return name; }
    std::span<const ControlScheme> Schemes() const { return schemes; }

    /// Raises a `Fault` if it has no such map.
    ActionMap& Find(std::string_view mapName);

private:
    std::string name;
    std::vector<std::unique_ptr<ActionMap>> maps;  ///< Where they are does not move.
    std::vector<ControlScheme> schemes;
};

/// Brings the enabled maps up to date with the devices, after the devices take their frame's reports and
/// before the physics steps, and tells of what was performed.
class ActionMaps final : public Service {
public:
    ActionMaps(const Keys& keyboard, const Gamepad& pad) : keys(keyboard), gamepad(pad) {}
    ~ActionMaps() override;

private:
    friend class ActionMap;

    void OnInput() override;

    const Keys& keys;
    const Gamepad& gamepad;
    std::vector<ActionMap*> enabled;
};

}  // namespace engine
