/*
 * Makes both events known by name, beside what Control describes.
 */
#include "engine/ui/TouchArea.h"

#include "engine/world/Reflect.h"

namespace engine {

void TouchArea::Describe(Type<TouchArea>& type) { type.Extends<Control>().FIELD(onPress).FIELD(onRelease); }

}  // namespace engine
