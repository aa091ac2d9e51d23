#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/world/TypeInfo.h"

namespace engine {

/// `[low, high]`, or one number for both. Each particle draws its own.
struct Range {
    void Read(const Node& node, const Reader& reader);

    float low = 0;
    float high = 0;
};

/// One particle at one moment.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float size = 0;
    float angle = 0;  ///< Degrees round the line of sight.
    Color color{1};
};

/// One kind of particle in an effect: how many, where they begin, how they fly and look.
struct Emitter {
    static constexpr int mostAtOnce = 4000;

    static void Describe(Type<Emitter>& type);
    void Validate() const;

    /// Worked out from these alone, so nothing has to be kept or stepped. None once its life is over.
    std::optional<Particle> At(std::uint64_t seed, float age, const Pose& birthplace) const;

    int burst = 0;    ///< At once.
    float rate = 0;   ///< Each second, while the effect goes on.
    float delay = 0;  ///< Seconds after the effect's start.
    Range life{1, 1};

    Vec3 offset{0};
    Vec3 box{0};  ///< They begin anywhere in a box of this size around `offset`.
    Vec3 direction = axis::up;
    float spread = 180;  ///< Degrees to any side of `direction`.
    Range speed;
    Vec3 pull{0};    ///< Gravity, lift or wind: m/s² along the world's axes.
    float drag = 0;  ///< Per second. The speed settles at `pull` / `drag`.
    float sway = 0;  ///< Metres of wandering to either side.

    int picture = 0;              ///< Which of the texture's squares, from the left.
    List<float> size{0.1F};       ///< Metres across, spread evenly over the life.
    Range scale{1, 1};            ///< Times `size`.
    List<Color> color{Color(1)};  ///< Spread evenly over the life.
    float spin = 0;               ///< Degrees a second at most, either way.
    float stretch = 0;            ///< Drawn out along the way that it flies in this many seconds.
    bool additive = false;        ///< Adds its light to what is behind.
    bool unlit = false;
};

}  // namespace engine
