#pragma once

#include "engine/graphics/Environment.h"
#include "game/Prelude.h"

namespace game {

/// Switches a level's baked light from set 0, without power, to set 1. The scenery changes as a whole, and
/// with it the light on all that moves. Its object has the `Environment`.
class LightmapsData : public Component {
public:
    static void Describe(Type<LightmapsData>& type);

    void SwitchLightmaps() { ApplyLightmaps(1); }

private:
    void Validate() const override { Object().Get<Environment>(); }
    void OnStart() override { InitializationLightmaps(); }
    void OnFrame() override;
    void InitializationLightmaps();
    void ApplyLightmaps(int index);
};

}  // namespace game
