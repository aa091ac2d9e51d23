/*
 * Reads the bindings from the text below and keeps references to its map and two actions, so that
 * `PlayerMovement` can enable, subscribe to and read them without looking names up again.
 */
#include "game/core/Player/Test/PlayerInputActions.h"

namespace game {
namespace {

// In the text, rather than in content, so that the controller works wherever it is put.
constexpr std::string_view actionsText = R"json({
  "name": "PlayerInputActions",
  "maps": [
    {
      "name": "Player",
      "actions": [
        {
          "name": "Jump",
          "type": "button",
          "bindings": [
            {"control": "keyboard/Space", "group": "Keyboard"},
            {"control": "gamepad/South", "group": "Gamepad"}
          ]
        },
        {
          "name": "Movement",
          "type": "value",
          "controlType": "2D Vector",
          "initialStateCheck": true,
          "bindings": [
            {
              "composite": "2D Vector",
              "group": "Keyboard",
              "parts": {"up": "keyboard/W", "down": "keyboard/S", "left": "keyboard/A", "right": "keyboard/D"}
            },
            {"control": "gamepad/Left Stick", "group": "Gamepad"}
          ]
        }
      ]
    }
  ],
  "controlSchemes": [
    {"name": "Keyboard", "devices": ["keyboard"]},
    {"name": "Gamepad", "devices": ["gamepad"]},
    {"name": "Touchscreen", "devices": ["touchscreen"]}
  ]
})json";

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. `asset`
// has to stay first and `Player` second, because each lookup uses the member before it. The names
// must match those in the text.
PlayerInputActions::PlayerInputActions()
    : asset(engine::ActionSet::Read(actionsText)),
      Player(asset.Find("Player")),
      Jump(Player.Find("Jump")),
      Movement(Player.Find("Movement")) {}

}  // namespace game
