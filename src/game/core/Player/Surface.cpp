/*
 * Registers the floor's material as a described field of the component.
 */
#include "game/core/Player/Surface.h"

#include "engine/assets/Assets.h"

namespace game {

void Surface::Describe(Type<Surface>& type) { type.FIELD(surfaceType); }

}  // namespace game
