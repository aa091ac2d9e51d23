/*
 * Gives `Settings` its translatable labels as a plain base class, which keeps them and their table
 * apart from the options. Each label is tied to a group in the table behind `WriteLabels`, and the
 * caller names the groups that its scene contains.
 */
#pragma once

#include <cstdint>

#include "game/UI/Phrase.h"

namespace game {

/// The labels whose words depend only on the language. `Settings` holds them and writes them.
class SettingsLabels {
public:
    /// Which scenes a label belongs to.
    enum class Group : std::uint8_t { everyScene, afterStart, menu, level, road, levelMessages };

    static void Describe(Type<SettingsLabels>& type);

    // Writes the labels of this one group and no other, so the labels of that group must be set in
    // the scene.
    void WriteLabels(Group group, int languageNumber) const;

    // Public, so that the table of rows can point to them from outside the class.
    Ref<Label> loadText, supportText;
    Ref<Label> googlePlayText, telegramText, discordText, newGameText;
    Ref<Label> inventoryText, removeLetterText, removeSmartphoneText, removePasswordText, takeItemText;
    Ref<Label> pauseText, quitGameText, continueGameText, settingsText1, settingsText2;
    Ref<Label> graphicsText, pixelizationGraphicsInfoText, pixelizationGraphicsText;
    Ref<Label> fastGraphicsText, standardGraphicsText, maxFPSText, counterFPSHeaderText;
    Ref<Label> controlText, cameraSensitivityText, shootingButtonText, applyText, hintText;
    Ref<Label> deathText, replayGameText, reviveText, retributionText;
    Ref<Label> getMoneyText1, getMoneyText2, getMoneyText3, getText, watchText;
    Ref<Label> mendingText1, mendingText2, recoveryText1, recoveryText2, backText;
    Ref<Label> NoADSMessage, toBeContinuedText, loadText2;
};

}  // namespace game
