#pragma once

#include "bake/Prelude.h"
#include "engine/world/SceneObject.h"

namespace bake {

/// Builds a scene below `root` with only the components that its world knows, so that neither the code nor
/// the assets of the others have a say in what is baked from it.
void BuildPartialScene(const std::string& address, SceneObject& root);

}  // namespace bake
