#pragma once

#include "engine/input/Actions.h"

namespace game {

/// The test controller's keyboard and gamepad bindings: the map "Player" with "Jump" and "Movement".
class PlayerInputActions {
public:
    PlayerInputActions();

    engine::ActionSet asset;
    engine::ActionMap& Player;
    engine::Action& Jump;      ///< Space, or the gamepad's south button.
    engine::Action& Movement;  ///< W, A, S and D, or the gamepad's left stick; x to the right, y forward.
};

}  // namespace game
