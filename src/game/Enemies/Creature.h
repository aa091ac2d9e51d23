#pragma once

#include "game/Enemies/Enemy.h"

namespace game {

/// One of the small things of the lower levels. It hurts through a `Hazard` that reads `amountDamage`.
class Creature : public Enemy {
public:
    static void Describe(Type<Creature>& type);

    /// From `level`; level 0 keeps the present value.
    void SetDamage();
    /// Only the first call does anything.
    void Die();

    int level = 1;
    int amountDamage = 0;

protected:
    /// Mends values below zero, and sets the damage.
    void SetUp(int& identifier);

private:
    virtual void Perish() = 0;
};

}  // namespace game
