#include "bake/Steps.h"
#include "bake/textures/Textures.h"

#include "bake/models/BakeModel.h"
#include "bake/sounds/SoundRecipe.h"

namespace bake {

const std::vector<Step>& GameSteps() {
    // clang-format off
    static const std::vector<Step> steps{
        // {name, stage, source folder, function, folders of code}
        {"texture", Stage::recipes, "textures", BakeTextures, {"tools/bake/textures"}},
        {"model", Stage::recipes, "models", BakeModel, {"tools/bake/models", "src/engine/geometry"}},
        {"sound", Stage::recipes, "sounds", sounds::BakeSounds, {"tools/bake/sounds", "src/engine/audio"}},
    };
    // clang-format on
    return steps;
}

}  // namespace bake
