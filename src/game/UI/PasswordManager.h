#pragma once

#include "engine/ui/Label.h"
#include "game/core/Interactables/InteractableObject.h"

namespace game {

/// The keypad window. It serves whichever panel was opened last.
class PasswordManager : public Component {
public:
    static void Describe(Type<PasswordManager>& type);

    void ActivePasswordPanel(InteractableObject& passwordPanel);
    void ClickNumberButton(const std::string& numberButton);
    void DeletePassword();
    void EnterPassword();
    /// For the back button.
    void ClosePanel() { activePasswordPanel->InteractObject(); }

private:
    void CorrectPassword();
    void WrongPassword();
    void SetActiveScreenDefault();
    /// The window covers the panel, so it mirrors the panel's error screen.
    bool ShowsError() const;

    int passwordPanelNumber = 0;
    std::string correctPassword;
    std::string enteredPassword;
    int passwordLength = 0;
    Ref<InteractableObject> activePasswordPanel;
    List<Ref<Label>> passwordNumberTexts;    ///< One for each digit, from the left.
    List<Ref<SceneObject>> underlineImages;  ///< Shown up to the digit that is typed next.
};

}  // namespace game
