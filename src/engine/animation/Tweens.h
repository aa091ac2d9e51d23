#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/world/SceneObject.h"

namespace engine {

/// A number on its way from one value to another.
struct Tween {
    std::string name;  ///< If given, it replaces its owner's running tween of that name.
    float from = 0;
    float to = 1;
    float seconds = 1;
    Ease ease = Ease::out;
};

/// Swings to and fro in an object's own x and y, each swing weaker than the last.
struct PositionShake {
    float seconds = 0.2F;
    float strength = 0.05F;  ///< Metres, of the first swing.
    int vibration = 6;       ///< How many swings there are.
    float randomness = 80;   ///< Degrees by which a swing may miss the opposite of the last.
};

/// Runs tweens and shakes in game time. They go on while their object is hidden, and end when it is
/// destroyed.
///
///     Use<Tweens>().Start(*this, {.name = "height", .from = height, .to = 1, .seconds = 0.3F},
///                         [this](float value) { height = value; });
class Tweens final : public Service {
public:
    explicit Tweens(World& owner) : world(owner) {}

    /// Calls `apply` once a frame as a callback of `owner`, the last time with exactly `tween.to`.
    void Start(Component& owner, Tween tween, std::function<void(float)> apply);

    /// The offset is added after all other animation and taken back before the next frame, so whatever else
    /// moves the object neither sees nor keeps it.
    void Shake(SceneObject& object, const PositionShake& shake);

private:
    struct Running {
        Ref<Component> owner;  ///< None once it is over.
        Tween tween;
        std::function<void(float)> apply;
        float elapsed = 0;
    };

    struct Shaking {
        Ref<SceneObject> object;
        std::vector<Vec3> offsets;  ///< Evenly spaced in time, from rest to rest.
        float seconds;
        float elapsed = 0;
    };

    struct Displacement {
        Ref<SceneObject> object;
        Vec3 before;
        Vec3 after;
    };

    void OnFrameBegin() override;
    void OnAnimate() override;
    void Advance(Running& running) const;
    void Advance(Shaking& shaking);

    World& world;
    std::deque<Running> tweens;  ///< A deque, as `apply` may start another.
    std::vector<Shaking> shakes;
    std::vector<Displacement> displacements;
};

}  // namespace engine
