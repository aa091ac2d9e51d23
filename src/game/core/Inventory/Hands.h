#pragma once

#include "game/Prelude.h"

// The tag of a hand model is how the rest of the game knows what the player holds.

namespace game {

struct HandTags {
    const char* held;
    const char* notHeld;
};

inline constexpr HandTags leftHand{"Take Left Item", "Not Take Left Item"};
inline constexpr HandTags rightHand{"Take Right Item", "Not Take Right Item"};

inline bool InLeftHand(const Ref<SceneObject>& model) { return model && model->HasTag(leftHand.held); }
inline bool InRightHand(const Ref<SceneObject>& model) { return model && model->HasTag(rightHand.held); }

}  // namespace game
