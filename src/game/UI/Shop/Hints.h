#pragma once

#include "game/Prelude.h"

namespace game {

/// Finds the next important item that the player has not had yet, for a bought hint to point at.
class Hints : public Component {
public:
    static inline Ref<Hints> instance;  ///< The last one created.
    static void Describe(Type<Hints>& type);

    /// Changes nothing in a level that has no list of such items.
    void CheckHints();
    void ShowHint();
    void DisableHintButton() { hintButton->SetActive(false); }
    /// It goes again at once if nothing is left to find.
    void EnableHintButton();

    bool hintAvailabilityState = false;

private:
    void OnCreate() override;

    int numberHint = 0;  ///< An entry of `Markers::hintMarkerTargets`.
    Ref<SceneObject> hintButton;
};

}  // namespace game
