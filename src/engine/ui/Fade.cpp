/*
 * Exposes the opacity, which the layout walk multiplies into the tint.
 */
#include "engine/ui/Fade.h"

#include "engine/world/Reflect.h"

namespace engine {

void Fade::Describe(Type<Fade>& type) { type.FIELD(opacity); }

}  // namespace engine
