#pragma once

#include "engine/ui/Image.h"
#include "game/core/Interactables/InteractableObject.h"

namespace game {

/// Takes what is about ads out of "Outside": the weapons case needs none, and nothing says that it does.
class OutsideLevelSetup : public Component {
public:
    static inline Ref<OutsideLevelSetup> instance;
    static void Describe(Type<OutsideLevelSetup>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Image> ADSImage1;
    Ref<Image> ADSImage2;
    Ref<SceneObject> letter3;
    Ref<InteractableObject> weaponsCase;
};

}  // namespace game
