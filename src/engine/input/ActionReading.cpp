// Reading action maps from their JSON text. Every mistake is a `Fault` that says where it is.

#include <nlohmann/json.hpp>

#include "engine/input/Actions.h"
#include "engine/input/Gamepad.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view vectorComposite = "2D Vector";
// The order matters: `ReadBinding` stores the controls in it, and the reading of a binding in
// Actions.cpp picks them by index, 0 for up to 3 for right.
constexpr std::array<std::string_view, 4> vectorParts{"up", "down", "left", "right"};
constexpr std::array<std::string_view, 3> devices{"keyboard", "gamepad", "touchscreen"};

// Missing, empty and non-text values all end in the same fault, and so does an `object` that is no
// JSON object, because `find` then finds nothing. `where` names the place for the message.
std::string Text(const Json& object, std::string_view key, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        throw Fault("{} needs a \"{}\" text", where, key);
    return found->get<std::string>();
}

// A missing list counts as empty. The result refers into `object`, or to the static empty list, so
// it must not outlive `object`.
const Json& List(const Json& object, std::string_view key, std::string_view where) {
    static const Json none = Json::array();
    const auto found = object.find(key);
    if (found == object.end()) return none;
    if (!found->is_array()) throw Fault("{}: \"{}\" should be a list", where, key);
    return *found;
}

ActionControl ReadControl(const std::string& path, std::string_view where) {
    // Split at the first slash only: "gamepad/Left Stick" gives "gamepad" and "Left Stick", and
    // "keyboard//" gives the key "/". Without a slash the name stays empty and is refused.
    const std::size_t slash = path.find('/');
    const std::string device = path.substr(0, slash);
    const std::string name = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (name.empty())
        throw Fault("{}: \"{}\" should be \"keyboard/<key>\" or \"gamepad/<control>\"", where, path);
    // Key names are taken as they are; only gamepad controls are compared with a list.
    if (device == "keyboard") return {ActionControl::Device::keyboard, name};
    const bool known =
        name == "Left Stick" || std::ranges::find(Gamepad::buttonNames, name) != Gamepad::buttonNames.end();
    if (device == "gamepad" && known) return {ActionControl::Device::gamepad, name};
    throw Fault("{}: there is no control \"{}\"", where, path);
}

ActionBinding ReadBinding(const Json& json, const std::string& where) {
    if (!json.is_object()) throw Fault("{}: a binding should be an object", where);
    // A group that is not text makes `value` throw a JSON exception, which `ActionSet::Read` turns
    // into a `Fault`. This holds for the other calls of `value` here too.
    ActionBinding binding{.group = json.value("group", "")};
    if (!json.contains("composite")) {
        binding.controls.push_back(ReadControl(Text(json, "control", where), where));
        return binding;
    }
    const std::string composite = Text(json, "composite", where);
    if (composite != vectorComposite) throw Fault("{}: there is no composite \"{}\"", where, composite);
    // Missing parts become an empty object, so that the loop below reports the first part that is
    // lacking.
    const Json parts = json.value("parts", Json::object());
    for (const std::string_view part : vectorParts)
        binding.controls.push_back(ReadControl(Text(parts, part, where + "'s parts"), where));
    return binding;
}

Action ReadAction(const Json& json, const std::string& mapName) {
    // The name is read first because every later message about the action contains it.
    const std::string name = Text(json, "name", fmt::format("an action of \"{}\"", mapName));
    const std::string where = fmt::format("the action \"{}/{}\"", mapName, name);
    const std::string type = Text(json, "type", where);
    if (type != "button" && type != "value") throw Fault("{}: the type should be button or value", where);
    // A value is always a vector here, and a button's lies along x.
    if (json.value("controlType", std::string(vectorComposite)) != vectorComposite)
        throw Fault("{}: the control type should be \"{}\"", where, vectorComposite);
    std::vector<ActionBinding> bindings;
    for (const Json& binding : List(json, "bindings", where)) bindings.push_back(ReadBinding(binding, where));
    return {name, type == "button" ? Action::Kind::button : Action::Kind::value,
            json.value("initialStateCheck", false), std::move(bindings)};
}

ControlScheme ReadScheme(const Json& json) {
    ControlScheme scheme{.name = Text(json, "name", "a control scheme")};
    for (const Json& device : List(json, "devices", scheme.name)) {
        // A device that is not text is written out as JSON, so that the fault can show it: 7
        // appears as "7".
        const std::string name = device.is_string() ? device.get<std::string>() : device.dump();
        if (std::ranges::find(devices, name) == devices.end())
            throw Fault("the control scheme \"{}\" needs \"{}\", which is no device", scheme.name, name);
        scheme.devices.push_back(name);
    }
    return scheme;
}

}  // namespace

// The `try` spans the whole body, so JSON exceptions from the helpers are caught as well. Their
// own `Fault`s pass through unchanged.
ActionSet ActionSet::Read(std::string_view text) try {
    // With exceptions turned off, text that cannot be parsed comes back as a discarded value,
    // which the next line refuses.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw Fault("action maps should be a JSON object");
    ActionSet set;
    set.name = Text(json, "name", "a set of action maps");
    for (const Json& scheme : List(json, "controlSchemes", set.name))
        set.schemes.push_back(ReadScheme(scheme));
    for (const Json& mapJson : List(json, "maps", set.name)) {
        // Each map has its own allocation, because `ActionMaps` keeps the addresses of enabled
        // maps, and these must stay the same when the set is moved.
        auto& map = *set.maps.emplace_back(std::make_unique<ActionMap>());
        map.name = Text(mapJson, "name", "an action map");
        for (const Json& action : List(mapJson, "actions", map.name))
            map.actions.push_back(ReadAction(action, map.name));
    }
    // A binding in a group that no scheme has would never be chosen by a player.
    for (const auto& map : set.maps) {
        for (const Action& action : map->actions) {
            for (const ActionBinding& binding : action.Bindings()) {
                // An empty group ties the binding to no scheme and is accepted.
                if (binding.group.empty() ||
                    std::ranges::find(set.schemes, binding.group, &ControlScheme::name) != set.schemes.end())
                    continue;
                throw Fault("the action \"{}/{}\" is bound in the group \"{}\", which is no control scheme",
                            map->name, action.Name(), binding.group);
            }
        }
    }
    return set;
} catch (const Json::exception& mistake) {
    throw Fault("action maps: {}", mistake.what());
}

// If two maps share a name, the first one is found. The reference lasts as long as the set holds
// the map.
ActionMap& ActionSet::Find(std::string_view mapName) {
    const auto found = std::ranges::find_if(maps, [&](const auto& map) { return map->name == mapName; });
    if (found == maps.end()) throw Fault("\"{}\" has no action map \"{}\"", name, mapName);
    return **found;
}

}  // namespace engine
