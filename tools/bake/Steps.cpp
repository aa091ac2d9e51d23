#include "bake/Steps.h"
#include "bake/textures/Textures.h"

namespace bake {

const std::vector<Step>& GameSteps() {
    // clang-format off
    static const std::vector<Step> steps{
        // {name, stage, source folder, function, folders of code}
        {"texture", Stage::recipes, "textures", BakeTextures, {"tools/bake/textures"}},
    };
    // clang-format on
    return steps;
}

}  // namespace bake
