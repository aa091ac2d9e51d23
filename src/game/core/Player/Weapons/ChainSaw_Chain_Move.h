#pragma once

#include "game/Prelude.h"

namespace game {

/// Moves links of the chainsaw's chain round a loop of waypoints. All head for the same one.
class ChainSaw_Chain_Move : public Component {  // NOLINT(readability-identifier-naming)
public:
    static void Describe(Type<ChainSaw_Chain_Move>& type);

private:
    void OnFrame() override { Move(); }
    void Move();

    List<Ref<SceneObject>> waypoints;
    List<Ref<SceneObject>> chainSections;
    float moveSpeed = 1.0F;  // metres per second
    int waypointIndex = 0;
    int i = 0;
};

}  // namespace game
