/*
 * Tests points against a box that moves and turns with its object, and lists that box in `Effects`
 * while it is enabled.
 */
#include "engine/particles/Shelter.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticlesModule.h"

namespace engine {

void Shelter::Describe(Type<Shelter>& type) { type.FIELD(size).FIELD(center); }

bool Shelter::Covers(Vec3 point) const {
    // In the object's own space the box is upright, so one comparison per axis will do; the faces
    // count as inside.
    const Vec3 fromCenter = Object().WorldPose().Unapply(point) - center;
    return glm::all(glm::lessThanEqual(glm::abs(fromCenter), size * 0.5F));
}

Bounds Shelter::WorldBounds() const {
    return Bounds{center - size * 0.5F, center + size * 0.5F}.Transformed(Object().WorldPose());
}

void Shelter::OnEnable() { Use<Effects>().shelters.Add(*this); }
void Shelter::OnDisable() { Use<Effects>().shelters.Remove(*this); }

}  // namespace engine
