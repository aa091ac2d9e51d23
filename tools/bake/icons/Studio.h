#pragma once

#include "bake/scenery/Tracer.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"

namespace bake {

/// One model under fixed lamps, seen along +z without perspective.
class Studio {
public:
    /// The model is turned, then centred and scaled so that it just fits between -1 and 1 in x and y.
    Studio(Assets& assets, const Model& model, Quat turn);

    /// What shows at that place, with its colour multiplied by its opacity.
    Color Look(Vec2 place) const;

private:
    Color Shade(const RayHit& hit) const;

    std::vector<Piece> pieces;
    std::vector<Material> materials;  ///< One for each piece.
    std::vector<Texture> pictures;    ///< Their textures' texels, which the bake may have compressed.
    Tracer tracer;
    float front;  ///< A z before all of the model.
};

}  // namespace bake
