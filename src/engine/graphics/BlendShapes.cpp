/*
 * Moves a model towards another shape and back by blending vertex positions. `Play` chooses the
 * shape and restarts the clock, `OnFrame` turns the time into a weight, and `Show` hands the
 * renderer a freshly blended model whenever that weight changes. Blending pairs vertices by index,
 * which `Validate` makes possible by demanding equal triangles and vertex counts.
 */
#include "engine/graphics/BlendShapes.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
namespace {

// `from` is a copy, so the model at rest stays untouched. Its normals are kept; only positions
// move.
Model Blend(Model from, const Model& to, float weight) {
    for (std::size_t mesh = 0; mesh < from.meshes.size(); ++mesh) {
        std::vector<Vertex>& vertices = from.meshes[mesh].vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            vertices[i].position =
                glm::mix(vertices[i].position, to.meshes[mesh].vertices[i].position, weight);
    }
    from.bounds = from.Measure();
    return from;
}

}  // namespace

void BlendShapes::Shape::Describe(Type<Shape>& type) {
    type.FIELD(name).FIELD(model).FIELD(seconds).FIELD(pause);
}

void BlendShapes::Describe(Type<BlendShapes>& type) {
    type.FIELD(shapes).FIELD(time).FIELD(weight).OPERATION(Play);
}

void BlendShapes::Validate() const {
    const Model& own = *Object().Get<MeshRenderer>().GetModel();
    const auto isAlike = [](const Mesh& a, const Mesh& b) {
        return a.indices == b.indices && a.vertices.size() == b.vertices.size();
    };
    for (const Shape& shape : shapes) {
        if (!std::ranges::equal(own.meshes, shape.model->meshes, isAlike))
            throw Fault("the shape \"{}\" must have the triangles of the renderer's model", shape.name);
        // `OnFrame` divides by `seconds`, and the two together are the period of its remainder.
        if (shape.seconds <= 0 || shape.pause < 0)
            throw Fault("the shape \"{}\" must take some time", shape.name);
    }
}

void BlendShapes::Play(const std::string& name, float speed, float depth) {
    const auto shape = std::ranges::find(shapes, name, &Shape::name);
    if (shape == shapes.end()) throw Fault("there is no shape \"{}\"", name);
    // Taken once, because `Show` replaces the renderer's model and a later `Play` would otherwise
    // start from a blend.
    if (!atRest) atRest = Object().Get<MeshRenderer>().GetModel();
    playing = &*shape;
    playSpeed = speed;
    playDepth = depth;
    time = 0;
}

void BlendShapes::OnFrame() {
    if (!playing) return;
    time = std::fmod(time + DeltaTime() * playSpeed, playing->seconds + playing->pause);
    // The weight rises and falls in a straight line. With 0.3 seconds it is 0 at time 0, full at
    // 0.15 and 0 again at 0.3; in the pause the term is negative and is held at 0.
    Show(playDepth * std::max(0.0F, 1 - std::abs(2 * time / playing->seconds - 1)));
}

void BlendShapes::Show(float wanted) {
    // During the pause the weight stays the same, so no model is built.
    if (std::exchange(weight, wanted) == wanted) return;
    Object().Get<MeshRenderer>().SetModel(
        {atRest.Address(), std::make_shared<const Model>(Blend(*atRest, *playing->model, weight))});
}

}  // namespace engine
