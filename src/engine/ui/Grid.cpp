/*
 * Works out a single cell's rectangle from its index, the count and the grid's size, keeping
 * nothing between calls.
 */
#include "engine/ui/Grid.h"

#include "engine/world/Reflect.h"

namespace engine {

void Grid::Describe(Type<Grid>& type) { type.FIELD(columns).FIELD(cell).FIELD(gap).FIELD(align); }

void Grid::Validate() const {
    if (columns < 0) throw Fault("'columns' is a count, or 0 for a single row");
}

Area Grid::Cell(int index, int count, Vec2 size) const {
    const int across = columns > 0 ? columns : count;
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. In a single row `count` must be
    // above 0, or this divides by zero.
    const int down = (count + across - 1) / across;
    const Vec2 counts(across, down);
    const Vec2 gaps = gap * (counts - 1.0F);
    // Chosen per axis: a width of 320 with 3 columns and gaps of 10 gives (320 - 20) / 3 = 100.
    const Vec2 cellSize = glm::mix(cell, (size - gaps) / counts, glm::equal(cell, Vec2(0)));

    const Vec2 blockCorner = (size - cellSize * counts - gaps) * align.Middle();
    const int rowFromBottom = down - 1 - index / across;
    const Vec2 corner = blockCorner + Vec2(index % across, rowFromBottom) * (cellSize + gap);
    return {corner, corner + cellSize};
}

}  // namespace engine
