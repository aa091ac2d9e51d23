/*
 * Carries the chosen difficulty from the preferences into the level. The stored numbers are read
 * at creation; at the start the menu is given them, and above the lowest difficulty the listed
 * enemies are strengthened. A new choice or unlock is written back at once, but enemies already
 * strengthened are not touched again by it.
 */
#include "game/Enemies/DifficultyLevelController.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "game/core/Functions.h"
#include "game/level/PlayerStats.h"

namespace game {
namespace {

constexpr std::string_view chosenKey = "Difficulty Level Number";
constexpr std::string_view unlockedKey = "Amount Unlocked Difficulty Levels";

constexpr int low = 1;
constexpr int high = 3;
constexpr int max = 4;
/// A stored number may be anything. This keeps the strength that follows from it far from overflow.
constexpr int mostStored = 99;

struct Speeds {
    int difficulty;
    float movement;
    float attack;
};
// Difficulties without a row, such as 2, leave a zombie's own speeds alone.
constexpr std::array zombieSpeeds{Speeds{high, 1.7F, 1.4F}, Speeds{max, 2.2F, 1.8F}};

/// For finishing the game with one, two, three and four difficulties unlocked.
constexpr std::array achievements{PlayerStats::achievementBeginnerID, PlayerStats::achievementFighterID,
                                  PlayerStats::achievementChampionID, PlayerStats::achievementSurvivorID};

}  // namespace

void DifficultyLevelController::Describe(Type<DifficultyLevelController>& type) {
    type.FIELD(difficultyLevelNumber).FIELD(amountUnlockedDifficultyLevels);
    type.FIELD(zombie).FIELD(fungmoon).FIELD(snailfreak).FIELD(snooplian).FIELD(mutant).FIELD(demonspor);
    type.FIELD(revolverBullets).FIELD(shotgunBullets).FIELD(axes);
    type.OPERATION(SetDifficultyLevelNumber).OPERATION(SaveDifficultyLevelNumber);
    type.OPERATION(UnlockDifficultyLevel).OPERATION(SaveAmountUnlockedDifficultyLevels);
}

void DifficultyLevelController::OnCreate() {
    const auto& preferences = Use<Preferences>();
    // A missing key keeps the field's own value. The cap works only from above: 500 becomes 99,
    // while 0 or less passes and counts as low in `OnStart`.
    difficultyLevelNumber =
        std::min(preferences.GetInt(chosenKey).value_or(difficultyLevelNumber), mostStored);
    amountUnlockedDifficultyLevels = preferences.GetInt(unlockedKey).value_or(amountUnlockedDifficultyLevels);
}

void DifficultyLevelController::OnStart() {
    if (Functions::instance->currentLevelName == levels::menu) {
        Functions::instance->SelectDifficultyLevel(difficultyLevelNumber);
        Functions::instance->ActivateDifficultyLevelsPanels(amountUnlockedDifficultyLevels);
    }
    if (difficultyLevelNumber <= low) return;
    // One lambda serves all four lists, since overload resolution picks the `Strengthen` for a
    // zombie or for a creature. Empty slots are passed over.
    const auto strengthenAll = [&](const auto& enemies) {
        for (const auto& enemy : enemies) {
            if (enemy) Strengthen(*enemy);
        }
    };
    strengthenAll(zombie);
    strengthenAll(fungmoon);
    strengthenAll(snailfreak);
    strengthenAll(snooplian);
}

void DifficultyLevelController::Strengthen(Zombie& enemy) const {
    enemy.level += difficultyLevelNumber - low;
    enemy.SetHealthAndDamage();
    for (const Speeds& speeds : zombieSpeeds) {
        if (speeds.difficulty != difficultyLevelNumber) continue;
        enemy.movementSpeed = speeds.movement;
        enemy.attackSpeed = speeds.attack;
    }
    if (difficultyLevelNumber == max) enemy.HealthPanelTransform->SetActive(false);
}

void DifficultyLevelController::Strengthen(Creature& enemy) const {
    // Difficulty 3 lifts a creature of level 1 to level 3. The damage follows from the level, so
    // it has to be worked out again after the change.
    enemy.level += difficultyLevelNumber - low;
    enemy.SetDamage();
}

void DifficultyLevelController::SetDifficultyLevelNumber(int number) {
    difficultyLevelNumber = number;
    SaveDifficultyLevelNumber();
}

void DifficultyLevelController::SaveDifficultyLevelNumber() {
    Use<Preferences>().SetInt(chosenKey, difficultyLevelNumber);
}

void DifficultyLevelController::UnlockDifficultyLevel() {
    const int before = amountUnlockedDifficultyLevels;
    // The count before the step picks the achievement: 1 takes index 0 and becomes 2, while 4
    // takes index 3 and stays 4. A stored count outside 1 to 4 would index outside the array, so
    // it earns nothing and is saved unchanged.
    if (before >= low && before <= max) {
        amountUnlockedDifficultyLevels = std::min(before + 1, max);
        const std::string achievement(achievements[static_cast<std::size_t>(before - low)]);
        if (PlayerStats::instance) PlayerStats::instance->UnlockAchievement(achievement);
    }
    SaveAmountUnlockedDifficultyLevels();
}

void DifficultyLevelController::SaveAmountUnlockedDifficultyLevels() {
    Use<Preferences>().SetInt(unlockedKey, amountUnlockedDifficultyLevels);
}

}  // namespace game
