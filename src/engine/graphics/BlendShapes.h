#pragma once

#include "engine/base/List.h"
#include "engine/geometry/Model.h"
#include "engine/world/Component.h"

namespace engine {

/// Moves the model of the `MeshRenderer` beside it into another shape and back, every few seconds. The
/// vertices are blended on the processor, and only while they move: keep the model small.
///
///     BlendShapes: {shapes: [{name: Blink, model: Patient/Shut Lids}]}
class BlendShapes final : public Component {
public:
    static void Describe(Type<BlendShapes>& type);
    void Validate() const override;

    /// At a `depth` of 1 the shape is reached in full.
    void Play(const std::string& name, float speed, float depth);

private:
    struct Shape {
        static void Describe(Type<Shape>& type);

        std::string name;
        Asset<Model> model;    ///< The renderer's, with its vertices elsewhere.
        float seconds = 0.3F;  ///< There and back.
        float pause = 2.5F;
    };

    void OnFrame() override;
    void Show(float wanted);

    List<Shape> shapes;
    Asset<Model> atRest;
    const Shape* playing = nullptr;
    float playSpeed = 1;
    float playDepth = 1;
    float time = 0;
    float weight = 0;
};

}  // namespace engine
