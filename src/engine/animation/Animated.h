#pragma once

#include <vector>

#include "engine/animation/AnimatedFields.h"

namespace engine {

class Skeleton;

/// What `ClipPlayer` and `Animator` share. One that has come to a standstill costs nothing until it is woken.
class Animated : public Component {
protected:
    /// Moves time on and sends events. False if nothing more will happen by itself.
    virtual bool Advance(float seconds) = 0;
    /// Shows the moment that `Advance` has reached.
    virtual void Apply() = 0;

    void Wake();
    /// Sets the fields, and hands the samples to the object's skeleton if they have to do with bones.
    void Show(std::span<const ClipSample> samples);
    /// Calls each operation on every component of the object that has it.
    void Send(const Clip::Cue& event) const;
    /// For baking: fails at a track or an event that has no target on this object.
    void Check(const Clip& clip) const;

    bool realTime = false;  ///< Goes on while the game is paused.
    AnimatedFields fields;

private:
    friend class Animations;

    Skeleton* skeleton = nullptr;  ///< From the first clip with bones on.
    bool listed = false;
    bool awake = false;
};

/// Gives the players that are awake their turn: first all time and events, then all fields.
class Animations final : public Service {
public:
    explicit Animations(World& owner) : world(owner) {}

private:
    friend class Animated;

    void OnAnimate() override;
    void Advance(Animated& player) const;

    World& world;
    std::vector<Ref<Animated>> players;
};

}  // namespace engine
