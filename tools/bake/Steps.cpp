#include "bake/Steps.h"

namespace bake {

const std::vector<Step>& GameSteps() {
    // clang-format off
    static const std::vector<Step> steps{
        // {name, stage, source folder, function, folders of code}
    };
    // clang-format on
    return steps;
}

}  // namespace bake
