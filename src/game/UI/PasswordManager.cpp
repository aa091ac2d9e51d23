/*
 * Runs the keypad window for one panel at a time. `ActivePasswordPanel` takes over a panel's code
 * and empties the entry, `ClickNumberButton` collects digits, and `EnterPassword` compares the two
 * and shows the panel's accepted or error screen. Entering and closing go through
 * `activePasswordPanel`, so a panel must have been made active first.
 */
#include "game/UI/PasswordManager.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/Layers.h"
#include "game/UI/UIManager.h"
#include "game/level/PlayerMessage.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

// Entries of a panel's `gameObjects`.
constexpr int errorScreen = 0;
constexpr int acceptedScreen = 1;
// Read for the entrance panel alone, whose `gameObjects` therefore needs at least seven entries.
constexpr int entranceDoor = 6;

constexpr int entrancePanel = 1;
constexpr float errorSeconds = 0.2F;

void Click() { UIManager::instance->PlayButtonSound(UIManager::keypadClick); }

void OpenEntrance(const InteractableObject& panel) {
    panel.gameObjects[entranceDoor]->Get<ClipPlayer>().PlayDefault();
    panel.sounds[0]->Play();
    PlayerMessage::instance->PasswordPanel1Message2();
    AnalyticsEvents::instance->SendObjectEvent("Open_Object", "Vaskor_24_Entrance_Door");
}

}  // namespace

void PasswordManager::Describe(Type<PasswordManager>& type) {
    type.FIELD(passwordPanelNumber).FIELD(correctPassword).FIELD(enteredPassword).FIELD(passwordLength);
    type.FIELD(activePasswordPanel).FIELD(passwordNumberTexts).FIELD(underlineImages);
    type.READ_ONLY(showsError, ShowsError);
    type.OPERATION(ClickNumberButton).OPERATION(DeletePassword).OPERATION(EnterPassword);
    type.OPERATION(SetActiveScreenDefault).OPERATION(ClosePanel);
}

void PasswordManager::ActivePasswordPanel(InteractableObject& passwordPanel) {
    activePasswordPanel = passwordPanel;
    passwordPanelNumber = passwordPanel.numbers[0];
    // The code comes from an integer, so it cannot begin with a zero: 4071 gives "4071" and a
    // length of 4.
    correctPassword = std::to_string(passwordPanel.numbers[1]);
    passwordLength = static_cast<int>(correctPassword.size());
    // An earlier panel may have had a longer code.
    for (int place = passwordLength; place < passwordNumberTexts.Count(); ++place) {
        passwordNumberTexts[place]->text.clear();
        underlineImages[place]->SetActive(false);
    }
    // Has to follow the new length, because it clears only the first `passwordLength` places.
    DeletePassword();
}

void PasswordManager::ClickNumberButton(const std::string& numberButton) {
    // Once the code is full, further digits are ignored without a click.
    if (std::ssize(enteredPassword) >= passwordLength) return;
    enteredPassword += numberButton;
    // After the second of four digits `typed` is 2: the digit goes to place 1 and the underline of
    // place 2 appears. After the fourth, no underline is left to show. Each button must add one
    // character, as the place is found from the string's length.
    const auto typed = std::ssize(enteredPassword);
    passwordNumberTexts[typed - 1]->text = numberButton;
    if (typed < passwordLength) underlineImages[typed]->SetActive(true);
    Click();
}

void PasswordManager::DeletePassword() {
    enteredPassword.clear();
    for (int place = 0; place < passwordLength; ++place) {
        passwordNumberTexts[place]->text.clear();
        // Place 0 is left alone, since its digit is the next to be typed.
        if (place > 0) underlineImages[place]->SetActive(false);
    }
    Click();
}

void PasswordManager::EnterPassword() {
    enteredPassword == correctPassword ? CorrectPassword() : WrongPassword();
    Click();
}

void PasswordManager::CorrectPassword() {
    InteractableObject& panel = *activePasswordPanel;
    panel.ChangeLayer(layers::used);
    panel.InteractObject();
    panel.Object().Get<MeshRenderer>().SetHighlight(false);
    panel.gameObjects[acceptedScreen]->SetActive(true);
    if (passwordPanelNumber == entrancePanel) OpenEntrance(panel);
    UIManager::instance->PlayCompleteSound();
}

void PasswordManager::WrongPassword() {
    activePasswordPanel->gameObjects[errorScreen]->SetActive(true);
    // The method is named by a string, so renaming it means changing this too. The error screen
    // stays up for 0.2 seconds.
    CallLater("SetActiveScreenDefault", errorSeconds);
    // Empties the entry so that the next try starts again at place 0.
    DeletePassword();
    UIManager::instance->PlayErrorSound();
}

bool PasswordManager::ShowsError() const {
    // The null test lets this be read before any panel has been opened.
    return activePasswordPanel && activePasswordPanel->gameObjects[errorScreen]->IsActive();
}

void PasswordManager::SetActiveScreenDefault() {
    for (const int screen : {errorScreen, acceptedScreen})
        activePasswordPanel->gameObjects[screen]->SetActive(false);
}

}  // namespace game
