#pragma once

#include "engine/base/Math.h"
#include "engine/world/Component.h"

namespace engine {

/// A box in which no weather is seen: the inside of a house, the space under a roof.
class Shelter final : public Component {
public:
    static void Describe(Type<Shelter>& type);

    bool Covers(Vec3 point) const;
    Bounds WorldBounds() const;

    Vec3 size{1};
    Vec3 center{0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
