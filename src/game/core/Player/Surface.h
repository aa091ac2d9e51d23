#pragma once

#include "game/Prelude.h"

namespace game {

/// Says what a floor is made of, for the player's footsteps. It goes with a collider on the floors' layer.
class Surface : public Component {
public:
    enum class Surfaces : std::uint8_t { empty, cement, snow };

    static void Describe(Type<Surface>& type);

    Surfaces surfaceType = Surfaces::empty;
};

}  // namespace game
