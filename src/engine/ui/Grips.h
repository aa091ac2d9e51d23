#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// What a finger would land on.
struct Landing {
    const SceneObject* object =
        nullptr;                 ///< The topmost with a control, or with an image that blocks fingers.
    Control* control = nullptr;  ///< The nearest on it or around it, unless that is not interactable.
};

Landing LandingAt(const World& world, Vec2 pixel);

/// Hands each finger to the control that it landed on.
class Grips final : public Service {
public:
    explicit Grips(World& owner) : world(owner) {}

private:
    struct Grip {
        int finger;
        Vec2 start;
        Ref<Control> control;
        Ref<ScrollView> view;  ///< Takes the finger over if it is dragged.
    };

    void OnInput() override;
    void Land(const Touch& touch);
    void Drag(Grip& grip, const Touch& touch) const;
    static void Lift(const Grip& grip, const Touch& touch);

    World& world;
    std::vector<Grip> grips;
};

}  // namespace engine
