#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"

namespace engine {

void AddAnimation(World& world) {
    world.services.Add<Animations>(world);
    world.services.Add<Tweens>(world);  // Second, so that shakes lie on top of clips.
    world.classes.COMPONENT(Animator).COMPONENT(ClipPlayer).COMPONENT(Skeleton);
}

}  // namespace engine
