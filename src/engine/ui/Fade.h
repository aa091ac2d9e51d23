#pragma once

#include "engine/world/Component.h"

namespace engine {

/// Fades its object and all below it. At 0 they count as hidden and take no fingers.
class Fade : public Component {
public:
    static void Describe(Type<Fade>& type);

    float opacity = 1.0F;
};

}  // namespace engine
