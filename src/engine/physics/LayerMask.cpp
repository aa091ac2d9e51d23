/*
 * Turns a list of layer numbers into a set of bits and back; duplicates merge, so `[3, 3]` comes
 * back as `[3]`.
 */
#include "engine/physics/LayerMask.h"

#include "engine/world/Reflect.h"

namespace engine {

void LayerMask::Read(const Node& node, const Reader& reader) {
    bits = 0;
    for (const Node& element : node.Elements()) {
        const int layer = ReadAs<int>(element, reader);
        // Must precede `Add`, where shifting by a negative or too large number is undefined.
        if (layer < 0 || layer >= SceneObject::layerCount)
            element.Fail("layers are 0 to {}, not {}", SceneObject::layerCount - 1, layer);
        Add(layer);
    }
}

Value LayerMask::ToValue() const {
    std::vector<int> layers;
    ForEach([&](int layer) { layers.push_back(layer); });
    return fmt::format("[{}]", fmt::join(layers, ", "));
}

}  // namespace engine
