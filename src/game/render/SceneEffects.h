#pragma once

#include "engine/animation/ClipPlayer.h"
#include "game/Prelude.h"

namespace game {

/// Blinks, by the `BlendShapes` beside it.
class Character : public Component {
public:
    static void Describe(Type<Character>& /*type*/) {}

private:
    void OnStart() override;
};

/// Has the renderer beside it drawn in one call with its like.
class GpuInctancingEnabler : public Component {
public:
    static void Describe(Type<GpuInctancingEnabler>& /*type*/) {}

private:
    void OnCreate() override;
};

/// Stops the `ClipPlayer` beside it after a while.
class AnimationStopTimer : public Component {
public:
    static void Describe(Type<AnimationStopTimer>& type);

private:
    void OnStart() override;
    void StopAnimation() { animation->Stop(); }

    float timeStopAnimation = 0;  ///< Seconds of game time from its start.
    Ref<ClipPlayer> animation;
};

/// Keeps its object's forward axis on the target.
class LookAt : public Component {
public:
    static void Describe(Type<LookAt>& type);

private:
    void OnAfterFrame() override { Object().LookAt(target->Position()); }

    Ref<SceneObject> target;
};

}  // namespace game
