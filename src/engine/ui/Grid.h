#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Placement.h"
#include "engine/world/Component.h"

namespace engine {

/// Gives each active child a cell, in reading order. A child's `Rect`, if it has one, works within its cell.
class Grid : public Component {
public:
    static void Describe(Type<Grid>& type);
    void Validate() const override;

    /// Where one of `count` cells lies in a grid of that size.
    Area Cell(int index, int count, Vec2 size) const;

    int columns = 1;  ///< 0 puts all in one row.
    Vec2 cell{0};     ///< Where it is 0, the cells share the grid's width or height.
    Vec2 gap{0};
    Anchor align = Anchor::At({0, 1});  ///< Where the block of cells lies in the grid.
};

}  // namespace engine
