#pragma once

#include <optional>

#include "engine/ui/Placement.h"
#include "engine/world/Component.h"

namespace engine {

/// The top of a piece of interface. What is below it is drawn in the tree's order, the last on top.
class Canvas : public Component {
public:
    /// A canvas on the screen is this many units high, and as wide as the screen's shape makes it.
    static constexpr float height = 720.0F;

    static void Describe(Type<Canvas>& type);

    Placement Whole() const;

    /// Among canvases on the screen, a higher one covers a lower one; of equals, the one shown last.
    int order = 0;

    /// If given, the canvas stands in the world, this many units large around its object, whose scale makes
    /// metres of them. It is read looking along the object's forward axis, and takes no fingers.
    std::optional<Vec2> worldSize;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
