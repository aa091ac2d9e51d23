#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

/// Types a story one character at a time. What is still to come stands there faintly, so no line ever jumps.
class TextWriting final : public Component {
public:
    static void Describe(Type<TextWriting>& type);

private:
    void OnStart() override;
    Routine WritingText();

    std::string RUText;
    std::string ENText;
    Ref<Label> targetText;
    Ref<SceneObject> continueButton;  ///< Takes the other's place after the last character.
    Ref<SceneObject> skipButton;
    Ref<Label> continueText;
    Ref<Label> skipText;
    float speedWriting = 0.05F;           ///< Seconds of game time between two characters.
    List<Ref<SceneObject>> SoundObjects;  ///< The Russian and the English one.
    std::string replacedText;             ///< What is not yet typed.
    List<std::string> savedChars;
};

}  // namespace game
