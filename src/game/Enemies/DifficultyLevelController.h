#pragma once

#include "game/Enemies/Demonspor.h"
#include "game/Enemies/Fungmoon.h"
#include "game/Enemies/Snailfreak.h"
#include "game/Enemies/Snooplian.h"
#include "game/Enemies/Zombie.h"

namespace game {

/// Keeps the chosen difficulty and how many are unlocked, and strengthens the listed enemies at the start.
class DifficultyLevelController final : public Component {
public:
    static void Describe(Type<DifficultyLevelController>& type);

    void SetDifficultyLevelNumber(int number);
    void SaveDifficultyLevelNumber();
    void UnlockDifficultyLevel();
    void SaveAmountUnlockedDifficultyLevels();

    int difficultyLevelNumber = 1;  ///< 1 low, 2 medium, 3 high, 4 max.
    int amountUnlockedDifficultyLevels = 1;

private:
    void OnCreate() override;
    void OnStart() override;

    void Strengthen(Zombie& enemy) const;
    void Strengthen(Creature& enemy) const;

    List<Ref<Zombie>> zombie;
    List<Ref<Fungmoon>> fungmoon;
    List<Ref<Snailfreak>> snailfreak;
    List<Ref<Snooplian>> snooplian;

    // The difficulty changes none of these.
    Ref<Zombie> mutant;
    Ref<Demonspor> demonspor;
    List<Ref<InteractableObject>> revolverBullets;
    List<Ref<InteractableObject>> shotgunBullets;
    List<Ref<InteractableObject>> axes;
};

}  // namespace game
