/*
 * Reads from a recipe the path of a font file on this machine and writes its bytes unchanged as a
 * baked font at the recipe's address, both through the Job, so that a later change to that file
 * redoes the work.
 */
#include "bake/fonts/BakeFont.h"

#include "bake/frame/Job.h"
#include "engine/ui/text/Font.h"
#include "engine/world/Reflect.h"

namespace bake {
namespace {

struct FontRecipe {
    static void Describe(Type<FontRecipe>& type) { type.FIELD(file); }

    std::string file;
};

}  // namespace

void BakeFont(Job& job) {
    const Node written = job.Recipe();
    const auto recipe = ReadAs<FontRecipe>(written);
    written.At("file").Blame([&] {
        job.Write(fmt::format("{}/{}{}", Font::kind.folder, job.Address(), Font::kind.extension),
                  job.ReadSystemFile(recipe.file));
    });
}

}  // namespace bake
