#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace engine {

/// The bones of a figure at rest, where all have the model's axes. See docs/figures.md.
struct Rig {
    static constexpr AssetKind kind{"rigs", ".yaml"};
    /// As many as the least of graphics cards has room for.
    static constexpr std::size_t mostBones = 64;

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Vec3 at;  ///< Its joint, in the model.
        Vec3 tip;
        Vec3 leastTurn;  ///< Degrees about each axis, in a ragdoll.
        Vec3 mostTurn;
        float span = 0;  ///< The farthest that turns can take its joint from that of the first bone.
    };

    static Rig Parse(const AssetFile& file);
    static Rig From(const Node& written);

    std::optional<std::size_t> Find(std::string_view name) const;
    /// Raises a `Fault` that suggests the nearest name.
    std::size_t IndexOf(std::string_view name) const;

    std::vector<Bone> bones;  ///< Parents first; only the first has none.
};

/// "Right Arm" for "Left Arm", and the other way round; any other name as it is.
std::string OtherSide(std::string_view bone);

/// What shifts and turns are multiplied by on the other side.
inline constexpr Vec3 mirroredShift{-1, 1, 1};
inline constexpr Vec3 mirroredTurn{1, -1, -1};

}  // namespace engine
