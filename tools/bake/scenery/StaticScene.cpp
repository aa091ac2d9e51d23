/*
 * Turns a scene file into plain lists of world-space meshes, lamps and ambient colours for the
 * light to work on. `Gather` sets up a world that knows three component classes, builds the scene
 * in it, and sends a `Gatherer` down the object tree to fill a `StaticScene`. The order of that
 * walk fixes the order of pieces and lamps, and with it the checksum.
 */
#include "bake/scenery/StaticScene.h"

#include "bake/scenes/PartialScene.h"
#include "engine/assets/Assets.h"
#include "engine/base/Hash.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scenery/Scenery.h"

namespace bake {
namespace {

// Walks the tree depth first, an object's components before its children, and adds to `scene` as
// it goes. One gatherer serves a whole scene, so that the texture averages are shared.
class Gatherer {
public:
    // A default environment comes first, so that a scene without one still gets its ambient
    // colours.
    Gatherer() { Add(Environment()); }

    /// `path` is that of `object`, which is empty for the top of the scene.
    void Visit(const SceneObject& object, const std::string& path) {
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
                Add(*renderer, path);
            if (const auto* light = dynamic_cast<const Light*>(component.get())) Add(*light);
            if (const auto* environment = dynamic_cast<const Environment*>(component.get()))
                Add(*environment);
        }
        // An inactive child takes everything below it out as well.
        for (const auto& child : object.Children()) {
            if (child->IsActive()) Visit(*child, ScenePath(path, child->Name()));
        }
    }

    StaticScene scene;

private:
    void Add(const MeshRenderer& renderer, const std::string& path) {
        if (!renderer.IsStatic() || !renderer.GetModel()) return;
        const std::vector<Mesh>& meshes = renderer.GetModel()->meshes;
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            Piece& piece = scene.pieces.emplace_back();
            piece.mesh.material = renderer.Slot(i).Address();
            piece.mesh.Append(meshes[i], renderer.Object().WorldPose());
            piece.finish = FinishOf(renderer.Slot(i).Get());
            // Unlit pieces get density 0 whatever their renderer asks for, which also leaves them
            // out of the lightmap on the next line.
            piece.density = piece.finish.unlit ? 0.0F : renderer.lightmapDensity;
            piece.mesh.lightmapped = piece.density > 0;
            piece.renderer = path;
        }
    }

    void Add(const Light& light) {
        if (light.live) return;
        // The values follow the order of `Lamp`'s fields. Range, angle and softness are all
        // floats, so a swap would still compile.
        scene.lamps.push_back({light.kind, light.Object().Position(), light.Object().Forward(),
                               Vec3(light.color) * light.intensity, light.range, light.spotAngle,
                               light.softness, light.lightSet});
    }

    // Each call overwrites the last, so the environment visited last decides.
    void Add(const Environment& environment) {
        scene.sky = environment.ambientSky;
        scene.ground = environment.ambientGround;
    }

    Finish FinishOf(const Material& material) {
        const Color color = material.color * Average(material.texture);
        // The tracer treats triangles as solid and does not look at their textures. A cutout
        // material with a mean alpha of 0.4 therefore casts no shadow, and one with 0.6 casts a
        // full one.
        const bool mostlyHoles = material.blending == Blending::cutout && color.a < 0.5F;
        return {.color = color,
                .emission = material.emission * Average(material.emissionMap),
                .castsShadow = material.IsSolid() && !material.unlit && !mostlyHoles,
                .twoSided = material.twoSided,
                .unlit = material.unlit};
    }

    Color Average(const Asset<Texture>& texture) {
        // White leaves the material's own colour as it is when multiplied.
        if (!texture) return Color(1);
        // Materials often share textures, so each address is decoded once; the zero only holds the
        // place until the sum is ready.
        const auto [entry, isNew] = averages.emplace(texture.Address(), Color(0));
        if (isNew) {
            const Texture exact = texture->Decoded();
            glm::dvec4 sum(0);
            for (const Texel texel : exact.texels) sum += texel;
            // Texels run from 0 to 255: one of 255 and one of 0 average to 0.5. The sum is in
            // doubles because a float would lose small steps over a large picture.
            entry->second = sum / (255.0 * static_cast<double>(exact.texels.size()));
        }
        return entry->second;
    }

    std::map<std::string, Color> averages;
};

}  // namespace

Vec3 Piece::Cross(std::size_t triangle) const {
    // Corners (0,0,0), (2,0,0) and (0,1,0) give (0,0,2) for an area of 1. Swapping two corners
    // flips the sign, and corners on one line give zero.
    const Vec3 first = Corner(triangle, 0).position;
    return glm::cross(Corner(triangle, 1).position - first, Corner(triangle, 2).position - first);
}

Vec3 Piece::Centroid(std::size_t triangle) const {
    return (Corner(triangle, 0).position + Corner(triangle, 1).position + Corner(triangle, 2).position) /
           3.0F;
}

StaticScene StaticScene::Gather(Job& job) {
    World world(0);
    world.services.Add<Assets>(world, job.BakedContent());
    // The classes must be known before the scene is built, since `BuildPartialScene` drops the
    // components of others.
    world.classes.COMPONENT(MeshRenderer).COMPONENT(Light).COMPONENT(Environment);

    SceneObject root(world);
    BuildPartialScene(job.Address(), root);

    Gatherer gatherer;
    gatherer.Visit(root, "");
    return std::move(gatherer.scene);
}

std::string StaticScene::Checksum() const {
    Hasher hasher;
    // The binding has to name every field of `Piece`, so a new one stops the build here until it
    // is dealt with. `mesh.lightmapped` is not hashed, as it follows from the density.
    for (const auto& [mesh, finish, density, renderer] : pieces) {
        hasher.Add(mesh.material)
            .Add(renderer)
            .AddBits(density)
            .AddBits(finish.color)
            .AddBits(finish.emission);
        hasher.AddBits(std::array{finish.castsShadow, finish.twoSided, finish.unlit});
        for (const Vertex& vertex : mesh.vertices) hasher.AddBits(vertex);
        for (const std::uint32_t index : mesh.indices) hasher.AddBits(index);
    }
    for (const Lamp& lamp : lamps) {
        hasher.AddBits(lamp.kind).AddBits(std::array{lamp.position, lamp.forward, lamp.color});
        hasher.AddBits(std::array{lamp.range, lamp.spotAngle, lamp.softness})
            .AddBits(lamp.lightSet.value_or(-1));
    }
    return hasher.AddBits(sky).AddBits(ground).Hex();
}

int StaticScene::LightSetCount() const {
    int count = 1;
    // Lamps without a set count towards set 0, and gaps are counted: sets 0 and 3 alone give 4.
    for (const Lamp& lamp : lamps) count = std::max(count, lamp.lightSet.value_or(0) + 1);
    return count;
}

}  // namespace bake
