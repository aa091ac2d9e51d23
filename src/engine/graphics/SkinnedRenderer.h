#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace engine {

class Skeleton;

/// Shows a model that is bent by the `Skeleton` on or above its object, and stands where that does.
/// Any model of the skeleton's rig may be set.
class SkinnedRenderer final : public MeshRenderer {
public:
    static void Describe(Type<SkinnedRenderer>& type);
    void Validate() const override;

    const Skeleton* BendingSkeleton() const override;
};

}  // namespace engine
