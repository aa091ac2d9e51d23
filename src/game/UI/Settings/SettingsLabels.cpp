/*
 * Translates the fixed labels from one table, in which each row ties a label to its group and to
 * its Russian and English words. `WriteLabels` walks the table, picks the rows of the requested
 * group, finds each label on the current object and has the phrase show itself in the given
 * language. Which groups suit a scene is decided by the caller, `Settings::ApplyLanguage`. A new
 * label therefore needs a field in the class, an entry in `Describe` and a row here, while the
 * code that writes it stays the same.
 */
#include "game/UI/Settings/SettingsLabels.h"

#include "engine/assets/Assets.h"

namespace game {
namespace {

// One label with its words, Russian first.
struct Row {
    SettingsLabels::Group group;
    // A pointer to a member names a field without naming an object, so the table can be a
    // compile-time constant and serve whichever object `WriteLabels` is called on.
    Ref<Label> SettingsLabels::*label;
    Phrase text;
};

using enum SettingsLabels::Group;
using Labels = SettingsLabels;

// Each label has exactly one row, so the order of the rows does not affect the result. Labels with
// the same words still need a row each: the three that say "Back" in a level are separate fields.
// The group must match what the scene really has, since `WriteLabels` does not test whether a
// label is set. A label found only on the road belongs in `road`, not in `level`, which is written
// in every game scene.
constexpr Row rows[] = {
    {everyScene, &Labels::loadText, {"ЗАГРУЗКА", "LOADING"}},
    {afterStart, &Labels::supportText, {"Поддержка", "Support"}},
    {menu, &Labels::googlePlayText, {"+ Отзыв", "+ Review"}},
    {menu, &Labels::telegramText, {"Канал", "Channel"}},
    {menu, &Labels::discordText, {"Дискорд", "Discord"}},
    {menu, &Labels::newGameText, {"Новая Игра", "New Game"}},
    {level, &Labels::inventoryText, {"Инвентарь", "Inventory"}},
    {level, &Labels::removeLetterText, {"Назад", "Back"}},
    {level, &Labels::removeSmartphoneText, {"Назад", "Back"}},
    {level, &Labels::removePasswordText, {"Назад", "Back"}},
    {level, &Labels::takeItemText, {"Взять", "Take"}},
    {level, &Labels::pauseText, {"ПАУЗА", "PAUSE"}},
    {level, &Labels::quitGameText, {"Выйти в меню", "Exit to menu"}},
    {level, &Labels::continueGameText, {"Продолжить", "Continue"}},
    {level, &Labels::settingsText1, {"Настройки", "Settings"}},
    {level, &Labels::settingsText2, {"НАСТРОЙКИ", "SETTINGS"}},
    {level, &Labels::graphicsText, {"Графика", "Graphics"}},
    {level,
     &Labels::pixelizationGraphicsInfoText,
     {"- Чем больше это значение,\nтем больше пиксели и FPS.\n“Пикселизация” + “Быстрая” настройки графики "
      "дадут наибольшую плавность\nкартинки.",
      "- The greater this value,\nthe more pixels and FPS.\n“Pixelization” + “Fast” graphics settings will "
      "give the greatest\nsmoothness images."}},
    {level, &Labels::pixelizationGraphicsText, {"Пикселизация", "Pixelization"}},
    {level, &Labels::fastGraphicsText, {"Быстрая", "Fast"}},
    {level, &Labels::standardGraphicsText, {"Стандартная", "Standard"}},
    {level, &Labels::maxFPSText, {"Макс. FPS", "Max. FPS"}},
    {level, &Labels::counterFPSHeaderText, {"Счётчик FPS", "FPS Counter"}},
    {level, &Labels::controlText, {"Управление", "Control"}},
    {level, &Labels::cameraSensitivityText, {"Чувствительность камеры", "Camera sensitivity"}},
    {level, &Labels::shootingButtonText, {"Кнопка стрельбы", "Shoot button"}},
    {level, &Labels::applyText, {"Применить", "Apply"}},
    {level, &Labels::hintText, {"ПОДСКАЗКА", "HINT"}},
    {level, &Labels::deathText, {"П О М Е Р", "D I E D"}},
    {level, &Labels::replayGameText, {"Уровень с начала", "Level from start"}},
    {level, &Labels::reviveText, {"Возродиться", "Revive"}},
    {level, &Labels::retributionText, {"НА ЧЕКПОИНТ +", "TO CHECKPOINT +"}},
    {level, &Labels::getMoneyText1, {"Получи\nза просмотр\n20 реклам", "Get per view\n20 ADS"}},
    {level,
     &Labels::getMoneyText2,
     {"Предложение\nбудет доступно\nчуть позже", "Offer will\navailable later"}},
    {level, &Labels::getMoneyText3, {"Получи деньги", "Get money"}},
    {level, &Labels::getText, {"Получить", "Get"}},
    {level, &Labels::watchText, {"Смотреть", "Watch"}},
    {road, &Labels::mendingText1, {"Починка", "Mending"}},
    {road, &Labels::mendingText2, {"Починка", "Mending"}},
    {road, &Labels::recoveryText1, {"Восстановление", "Recovery"}},
    {road, &Labels::recoveryText2, {"Восстановление", "Recovery"}},
    {road, &Labels::backText, {"Назад", "Back"}},
    {levelMessages,
     &Labels::NoADSMessage,
     {"Реклама не готова к показу.\nПроверьте интернет соединение и попробуйте снова.",
      "The ad is not ready to show.\nCheck your internet connection and try again."}},
    {levelMessages, &Labels::toBeContinuedText, {"ПРОДОЛЖЕНИЕ СЛЕДУЕТ", "TO BE CONTINUED"}},
    {levelMessages, &Labels::loadText2, {"ЗАГРУЗКА", "LOADING"}},
};

}  // namespace

// `Settings::Describe` takes in these fields through `Extends`, so they are listed only here. A
// label added to the class has to be added to this list by hand.
void SettingsLabels::Describe(Type<SettingsLabels>& type) {
    type.FIELD(loadText).FIELD(supportText).FIELD(googlePlayText).FIELD(telegramText).FIELD(discordText);
    type.FIELD(newGameText).FIELD(inventoryText).FIELD(removeLetterText).FIELD(removeSmartphoneText);
    type.FIELD(removePasswordText).FIELD(takeItemText).FIELD(pauseText).FIELD(quitGameText);
    type.FIELD(continueGameText).FIELD(settingsText1).FIELD(settingsText2).FIELD(graphicsText);
    type.FIELD(pixelizationGraphicsInfoText).FIELD(pixelizationGraphicsText).FIELD(fastGraphicsText);
    type.FIELD(standardGraphicsText).FIELD(maxFPSText).FIELD(counterFPSHeaderText).FIELD(controlText);
    type.FIELD(cameraSensitivityText).FIELD(shootingButtonText).FIELD(applyText).FIELD(hintText);
    type.FIELD(deathText).FIELD(replayGameText).FIELD(reviveText).FIELD(retributionText).FIELD(getMoneyText1);
    type.FIELD(getMoneyText2).FIELD(getMoneyText3).FIELD(getText).FIELD(watchText).FIELD(mendingText1);
    type.FIELD(mendingText2).FIELD(recoveryText1).FIELD(recoveryText2).FIELD(backText).FIELD(NoADSMessage);
    type.FIELD(toBeContinuedText).FIELD(loadText2);
}

// Groups do not contain one another: writing `level` leaves the labels of `road` and
// `levelMessages` alone, and the caller has to ask for each. Every call goes through the whole
// table, so a road scene makes five passes: `everyScene`, `afterStart`, `level`, `road` and
// `levelMessages`. That happens only when a language is applied, not in each frame.
void SettingsLabels::WriteLabels(Group group, int languageNumber) const {
    for (const Row& row : rows) {
        // For the first row, `this->*row.label` is `this->loadText`. The method is const because
        // it changes the labels referred to, not the references.
        if (row.group == group) row.text.ShowOn(*(this->*row.label), languageNumber);
    }
}

}  // namespace game
