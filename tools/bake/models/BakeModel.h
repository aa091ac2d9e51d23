#pragma once

#include "bake/frame/Job.h"

namespace bake {

/// Writes the models of one recipe file; see docs/models.md.
void BakeModel(Job& job);

}  // namespace bake
