/*
 * Holds the table of baking steps: each row ties a name and a stage to a source folder, the
 * function that bakes it and some folders of code. Steps may share a source folder, as scenery,
 * navigation and preloads do with scenes.
 */
#include "bake/Steps.h"

#include "bake/fonts/BakeFont.h"
#include "bake/icons/BakeIcons.h"
#include "bake/models/BakeModel.h"
#include "bake/navigation/BakeNavigation.h"
#include "bake/preloads/BakePreloads.h"
#include "bake/scenery/BakeScenery.h"
#include "bake/sounds/SoundRecipe.h"
#include "bake/textures/Textures.h"

namespace bake {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Rows are not grouped by stage: font belongs to recipes but stands after preloads,
// which belongs to lists.
const std::vector<Step>& GameSteps() {
    // clang-format off
    static const std::vector<Step> steps{
        // {name, stage, source folder, function, folders of code}
        {"texture", Stage::recipes, "textures", BakeTextures, {"tools/bake/textures", "src/engine/graphics"}},
        {"model", Stage::recipes, "models", BakeModel, {"tools/bake/models", "src/engine/animation", "src/engine/geometry"}},
        {"sound", Stage::recipes, "sounds", sounds::BakeSounds, {"tools/bake/sounds", "src/engine/audio"}},
        {"scenery", Stage::levels, "scenes", BakeScenery,
         {"tools/bake/scenery", "tools/bake/scenes", "src/engine/assets", "src/engine/geometry", "src/engine/graphics", "src/engine/scenery"}},
        {"navigation", Stage::levels, "scenes", BakeNavigation,
         {"tools/bake/navigation", "tools/bake/scenes", "src/engine/assets", "src/engine/navigation"}},
        {"preloads", Stage::lists, "scenes", BakePreloads, {"tools/bake/preloads"}},
        {"font", Stage::recipes, "fonts", BakeFont, {"tools/bake/fonts"}},
        {"icon", Stage::derived, "icons", BakeIcons,
         {"tools/bake/icons", "tools/bake/scenery", "src/engine/geometry", "src/engine/graphics"}},
    };
    // clang-format on
    return steps;
}

}  // namespace bake
