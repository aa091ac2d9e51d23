#pragma once

#include "engine/physics/LayerMask.h"
#include "game/Prelude.h"

namespace game {

/// Counts the player's steps by the way travelled, and sounds them by the floor's tag. It is silent in the
/// air, and on a floor whose `Surface` makes the body sound its own.
class FootstepSounds final : public Component {
public:
    static void Describe(Type<FootstepSounds>& type);

    void CheckLand();
    void PlayFootstep();
    void SpeedCheck();

    LayerMask Layer;

private:
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

    void BeginStride();

    float StepDistance = 1.3F;
    float StartRunningTime = 0.3F;  ///< Seconds. Steps that come faster are a run.
    float RayDistance = 0.0F;
    int F_PlayerRunning = 0;
    float StepRandom = 0.0F;  ///< Added to this stride's length.
    Vec3 PrevPos{0};
    float DistanceTravelled = 0.0F;
    float TimeTakenSinceStep = 0.0F;
    float TypeLand = 0.0F;  ///< The code of the last tagged floor.
    bool audible = false;   ///< As `CheckLand` last found.
};

}  // namespace game
