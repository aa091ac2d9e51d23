#include "bake/models/BakeModel.h"

#include "bake/models/Build.h"
#include "bake/models/Finish.h"
#include "bake/models/Rigging.h"

namespace bake {
namespace {

Model FinishWithRig(Job& job, models::Shape shape) {
    const Node* name = models::RigOf(shape);
    if (!name) return models::Finish(std::move(shape));
    const std::string file = "rigs/" + name->Text() + ".yaml";
    if (!job.HasSource(file)) name->Fail("the rig \"{}\" is not in content/rigs", name->text);
    const Rig rig = Rig::From(job.ReadYaml(file));
    models::Weigh(shape, rig);
    Model model = models::Finish(std::move(shape));
    model.joints = models::JointsOf(rig);
    return model;
}

}  // namespace

void BakeModel(Job& job) {
    models::Recipes recipes([&](const std::string& address) {
        const std::string file = "models/" + address + ".yaml";
        return job.HasSource(file) ? std::optional(job.ReadYaml(file)) : std::nullopt;
    });
    for (const models::Recipe& recipe : recipes.InFile(job.Address())) {
        if (!recipe.baked) continue;
        const models::Shape shape = models::BuildRecipe(recipes, recipe);
        const Model model = FinishWithRig(job, models::Visible(shape));
        if (model.meshes.empty()) recipe.part.Fail("\"{}\" has no triangles", recipe.address);
        for (const Mesh& mesh : model.meshes) {
            if (mesh.material.empty() || job.HasSource("materials/" + mesh.material + ".yaml")) continue;
            recipe.part.Fail("\"{}\" asks for the material \"{}\", which is not in content/materials",
                             recipe.address, mesh.material);
        }
        job.Write("models/" + recipe.address + ".glb", model.Encode());
        if (const models::Shape collided = models::Collided(shape); !collided.empty()) {
            job.Write("models/" + recipe.address + " Collider.glb", models::Finish(collided).Encode());
        }
    }
}

}  // namespace bake
