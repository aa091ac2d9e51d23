#pragma once

#include <span>

#include "bake/scenery/StaticScene.h"

namespace bake {

/// The side of a triangle that runs from one of its corners to the next.
struct Edge {
    const Vertex& From() const { return piece->Corner(triangle, corner); }
    const Vertex& To() const { return piece->Corner(triangle, (corner + 1) % 3); }

    const Piece* piece;
    std::size_t triangle;
    std::size_t corner;
};

/// The pairs of edges of lightmapped pieces across which the light should run on: they lie on each other, in
/// opposite directions, and the normals on their two sides differ by no more than `creaseDegrees`.
std::vector<std::pair<Edge, Edge>> FindJoins(std::span<const Piece> pieces, float creaseDegrees);

}  // namespace bake
