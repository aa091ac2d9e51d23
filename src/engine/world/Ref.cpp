/*
 * Raises the `Fault` behind `Ref::operator*`, so that the header needs no `Errors.h`.
 */
#include "engine/world/Ref.h"

#include "engine/base/Errors.h"

namespace engine {

void RaiseEmptyReference() { throw Fault("an empty reference was used"); }

}  // namespace engine
