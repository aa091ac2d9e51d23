#pragma once

#include "bake/models/Reading.h"

namespace bake::models {

/// How a picture is laid on a part. `world` leaves it to `MapByPlace`, once the model is whole.
enum class Mapping : std::uint8_t { world, local, fit, wrap, top, front };

/// Applies a part's `uv`, and its `crop` or `cell`, to the facets that are not mapped yet.
void Map(Shape& shape, const Node& part, Mapping usual);

/// Tiles the facet's texture at its true size, upright on walls, so that neighbours carry it on.
void MapByPlace(Facet& facet);

}  // namespace bake::models
