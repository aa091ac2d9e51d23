/*
 * Gives physics tests a world with physics, a way to write terrain as a model file, and a
 * comparison of places with a tolerance. A scene can use the terrain by its address once
 * WriteTerrain has run.
 */
#pragma once

#include "engine/geometry/Model.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "support/Stage.h"

namespace engine {

class PhysicsStage : public Stage {
protected:
    PhysicsStage() { AddPhysics(world); }

    /// A square of ground around the origin, of `cells` by `cells` quads of a metre.
    void WriteTerrain(const std::string& address, std::uint32_t cells, float (*height)(Vec2)) const {
        Model model;
        Mesh& mesh = model.meshes.emplace_back();
        const std::uint32_t row = cells + 1;
        for (std::uint32_t i = 0; i < row * row; ++i) {
            // The remainder gives the column along x and the quotient the row along z. Four cells
            // make five vertices a row, from -2 to 2.
            const Vec2 at = Vec2(i % row, i / row) - static_cast<float>(cells) / 2;
            mesh.vertices.push_back({.position = {at.x, height(at), at.y}});
            // The last column and the last row begin no quad. The corners are ordered so that both
            // triangles face up.
            if (i % row < cells && i / row < cells)
                mesh.indices.insert(mesh.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
        Write("models/" + address + ".glb", model.Encode());
    }

    /// Nowhere steeper than 30 degrees.
    static float Hills(Vec2 at) { return std::sin(at.x * 0.4F) + std::cos(at.y * 0.3F); }

    Physics& GetPhysics() const { return world.Use<Physics>(); }
};

inline ::testing::AssertionResult Near(Vec3 found, Vec3 wanted, float within = 0.002F) {
    // A distance that is not a number fails this comparison, and so counts as not near.
    if (glm::distance(found, wanted) <= within) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ToText(found) << " is not near " << ToText(wanted);
}

}  // namespace engine
