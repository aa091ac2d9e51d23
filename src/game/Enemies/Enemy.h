#pragma once

#include "engine/assets/SceneFile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// What everything that can be killed has in common.
class Enemy : public Component {
public:
    static void Describe(Type<Enemy>& type);

    bool IsDead() const { return deathState; }

    /// What the first hit on each of its hit boxes does, besides the damage.
    virtual void Provoke() {}

protected:
    /// How far an enemy that was hit goes after the player, in metres.
    static constexpr float provokedDistance = 22.0F;

    static Vec3 PlayerPosition();
    static bool PlayerLives();

    /// True the first time only, so that nothing dies twice.
    bool BeginDying();
    /// In the statistics, if the level has any.
    static void CountKill();
    static void ReportKill(const std::string& enemyName);

    /// Turns `body` about the vertical, by the share `rate` x the frame's length of what is left.
    void TurnTowards(SceneObject& body, Vec3 point, float rate) const;
    static void ShowHealth(SceneObject& panel, Image& bar, int health, int fullHealth);
    /// The copy; none if the template is not loaded.
    SceneObject* Leave(const Asset<Template>& effect, const SceneObject& place) const;

private:
    bool deathState = false;
};

/// For an enemy that walks, and may die where an automatic door is counting it.
class DoorVisitor : public TriggerListener {
public:
    Ref<Collider> currentCollider;  ///< The door's volume that it stands in.

protected:
    ~DoorVisitor() = default;

    /// The dead leave no volume, so the door is told. It stays open until someone else goes out.
    void LeaveDoorCount() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
