#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// Fills `regrouped` with the same flat picture in fewer batches: each joins an earlier one of its texture,
/// unless it overlaps something that was drawn in between.
void Regroup(const DrawList& flat, DrawList& regrouped);

}  // namespace engine
