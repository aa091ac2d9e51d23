/*
 * Small components that set something up on their own object when it is created or starts.
 */
#include "game/render/SceneEffects.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/BlendShapes.h"
#include "engine/graphics/MeshRenderer.h"

namespace game {

void Character::OnStart() { Object().Get<BlendShapes>().Play("Blink", 1, 1); }

void GpuInctancingEnabler::OnCreate() { Object().Get<MeshRenderer>().instanced = true; }

void AnimationStopTimer::Describe(Type<AnimationStopTimer>& type) {
    type.FIELD(timeStopAnimation).FIELD(animation).OPERATION(StopAnimation);
}

void AnimationStopTimer::OnStart() {
    animation = Object().Get<ClipPlayer>();
    // StopAnimation is called by name and goes through animation, so the reference has to be
    // filled in by then.
    CallLater("StopAnimation", timeStopAnimation);
}

void LookAt::Describe(Type<LookAt>& type) { type.FIELD(target); }

}  // namespace game
