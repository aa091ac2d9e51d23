#pragma once

#include <array>

#include "engine/physics/Physics.h"

namespace game {

namespace layers {
inline constexpr int world = 0;
inline constexpr int used = 2;  ///< Still solid, but out of the aim ray's reach.
inline constexpr int player = 3;
inline constexpr int picks = 4;  ///< Trigger boxes round small things, for the aim alone; they meet nothing.
inline constexpr int ragdolls = 6;
inline constexpr int enemyBodies = 8;
inline constexpr int items = 9;
inline constexpr int volumes = 11;
inline constexpr int floors = 12;      ///< These carry a `Surface`.
inline constexpr int enemyHands = 13;  ///< Trigger volumes on bones.
inline constexpr int barricades = 15;
inline constexpr int car = 18;

/// What a level is built of: enemies walk on it and round it.
inline constexpr engine::LayerMask solid{world, used, floors, barricades};

/// Who stops whom, and who sets off whose triggers. Enemy hit boxes (7) and the hands (10) meet nothing:
/// they are only there for rays and sweeps to find.
inline constexpr std::array<engine::LayerMeeting, 6> meetings{{
    {player, {world, used, floors, barricades, enemyBodies, volumes}},
    {items, {world, used, floors, barricades, items}},
    {ragdolls, {world, used, floors, barricades}},
    {enemyBodies, {volumes}},
    {enemyHands, {player, car}},
    {car, {world, used, floors, barricades, items, enemyBodies, volumes}},
}};
}  // namespace layers

}  // namespace game
