#pragma once

#include "bake/models/Shape.h"
#include "engine/base/Node.h"

// The shapes of the recipe language. Each reads its own key, and its options, from a part.

namespace bake::models {

Shape Box(const Node& part);
Shape Extrude(const Node& part);
Shape Quad(const Node& part);
Shape Polygon(const Node& part);
Shape Wall(const Node& part);
Shape Rooms(const Node& part);

Shape Cylinder(const Node& part);
Shape Cone(const Node& part);
Shape Sphere(const Node& part);
Shape Torus(const Node& part);
Shape Lathe(const Node& part);
Shape Tube(const Node& part);
Shape Loft(const Node& part);

}  // namespace bake::models
