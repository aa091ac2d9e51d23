/*
 * Raises the `Fault` that `List` reports when an index fails its check.
 */
#include "engine/base/List.h"

#include "engine/base/Errors.h"

namespace engine {

void RaiseBadIndex(long long index, std::size_t size) {
    throw Fault("index {} is outside a list of {}", index, size);
}

}  // namespace engine
