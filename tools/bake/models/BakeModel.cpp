/*
 * Builds each baked recipe of one file once and picks up to three sets of triangles from the
 * result: the visible ones, those that collide and the plan. The visible set must not be empty,
 * and it alone gets a rig and a check of its materials. Write then stores each set as one model or
 * as a row of sections.
 */
#include "bake/models/BakeModel.h"

#include "bake/models/Build.h"
#include "bake/models/Finish.h"
#include "bake/models/Rigging.h"

namespace bake {
namespace {

// The shape must be weighed before Finish takes it over. The joints come from the same rig and are
// added to the finished model. A shape that names no rig is just finished.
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

/// Whole, or with `cut` in sections along z, each of which has its origin at its near end.
void Write(Job& job, const models::Recipe& recipe, const std::string& address, const models::Shape& shape,
           FunctionRef<Model(models::Shape)> finish) {
    // The part of a recipe may also be a plain list, which has no keys to look in.
    const Node* cut = recipe.part.IsMap() ? recipe.part.Find("cut") : nullptr;
    if (!cut) return job.Write("models/" + address + ".glb", finish(shape).Encode());

    const float length = models::ReadPositive(*cut);
    // Facets are sorted by their centres and stay whole, so one may reach past the end of its
    // section. With a length of 4, a centre at z = 9 falls in section 2, which is moved by -8 and
    // so leaves it at 1. Rounding down puts z = -1 in section -1 rather than in 0.
    std::map<int, models::Shape> sections;
    for (const models::Facet& facet : shape)
        sections[static_cast<int>(std::floor(facet.Center().z / length))].push_back(facet);
    for (auto& [number, section] : sections) {
        models::Move(section, {axis::forward * (-length * static_cast<float>(number))});
        job.Write(fmt::format("models/{}/{}.glb", address, number), finish(std::move(section)).Encode());
    }
}

void CheckMaterials(Job& job, const models::Recipe& recipe, const Model& model) {
    for (const Mesh& mesh : model.meshes) {
        if (mesh.material.empty() || job.HasSource("materials/" + mesh.material + ".yaml")) continue;
        recipe.part.Fail("\"{}\" asks for the material \"{}\", which is not in content/materials",
                         recipe.address, mesh.material);
    }
}

}  // namespace

void BakeModel(Job& job) {
    // An address without a file gives nullopt instead of an error, so Recipes can ask for one that
    // may not exist.
    models::Recipes recipes([&](const std::string& address) {
        const std::string file = "models/" + address + ".yaml";
        return job.HasSource(file) ? std::optional(job.ReadYaml(file)) : std::nullopt;
    });
    for (const models::Recipe& recipe : recipes.InFile(job.Address())) {
        if (!recipe.baked) continue;
        const models::Shape shape = models::BuildRecipe(recipes, recipe);
        const models::Shape visible = models::Visible(shape);
        if (visible.empty()) recipe.part.Fail("\"{}\" has no triangles", recipe.address);
        // With `cut` this runs once for each section, so every section file has joints and checked
        // materials of its own.
        Write(job, recipe, recipe.address, visible, [&](models::Shape part) {
            Model model = FinishWithRig(job, std::move(part));
            CheckMaterials(job, recipe, model);
            return model;
        });
        const auto bare = [](models::Shape part) { return models::Finish(std::move(part)); };
        if (const models::Shape collided = models::Collided(shape); !collided.empty())
            Write(job, recipe, recipe.address + " Collider", collided, bare);
        if (const models::Shape planned = models::Planned(shape); !planned.empty())
            Write(job, recipe, recipe.address + " Plan", planned, bare);
    }
}

}  // namespace bake
