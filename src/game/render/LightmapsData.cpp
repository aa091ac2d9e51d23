#include "game/render/LightmapsData.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Keys.h"

namespace game {

void LightmapsData::Describe(Type<LightmapsData>& type) {
    type.OPERATION(SwitchLightmaps).OPERATION(InitializationLightmaps).OPERATION(ApplyLightmaps);
}

void LightmapsData::OnFrame() {
    if (Use<Keys>().WasPressed("L")) SwitchLightmaps();
}

void LightmapsData::InitializationLightmaps() {
    Log("Lightmaps Initialized 1");
    ApplyLightmaps(0);
}

void LightmapsData::ApplyLightmaps(int index) {
    Object().Get<Environment>().lightSet = index;
    Log("Lightmaps Apply");
}

}  // namespace game
