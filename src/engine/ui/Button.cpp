/*
 * Fires `onClick` when a release counts as a tap, after `TouchArea` has handled it.
 */
#include "engine/ui/Button.h"

#include "engine/world/Reflect.h"

namespace engine {

void Button::Describe(Type<Button>& type) { type.Extends<TouchArea>().FIELD(onClick); }

void Button::OnRelease(bool tapped) {
    TouchArea::OnRelease(tapped);
    if (tapped) onClick.Fire(*this);
}

}  // namespace engine
