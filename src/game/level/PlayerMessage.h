#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "game/UI/Phrase.h"

namespace game {

/// The story's voice: what Martin says aloud, what he remarks on the HUD, the letters and the trophies.
class PlayerMessage : public Component {
public:
    static inline Ref<PlayerMessage> instance;
    static void Describe(Type<PlayerMessage>& type);

    // Spoken lines. Those of the cutscenes always show; any other is lost while a clip still sounds.

    void Cutscene1Message1() { Say(0); }
    void Cutscene1Message2() { Say(1); }
    void PickupLeftDoorMessage() { Say(2); }
    void Cutscene2Message() { Say(3); }
    void PasswordPanel1Message1() { Say(4); }
    void SnowbankMessage() { Say(5); }
    void Door1Message() { Say(6); }
    void SecurityComputerMessage() { Say(7); }
    void IDCardScanner2Message() { Say(8); }
    void GeneratorMessage1() { Say(9); }
    void GeneratorMessage2() { Say(10); }
    void PasswordPanel1Message2() { Say(11); }
    void IceTitanMessage() { Say(12); }
    void ShowPlayerMessage(const std::string& playerMessageTextRU, const std::string& playerMessageTextEN,
                           const Asset<Sound>& messageClipRU, const Asset<Sound>& messageClipEN);
    void ResetPlayerMessage();

    // Letters. These only write the text; `UIManager` opens the window.

    void LetterMessage1() { LetterMessage(1); }
    void LetterMessage2() { LetterMessage(2); }
    void LetterMessage3() { LetterMessage(3); }
    void LetterMessage4() { LetterMessage(4); }
    void LetterMessage5() { LetterMessage(5); }
    void LetterMessage6() { LetterMessage(6); }
    /// Does nothing for a number that no letter has.
    void LetterMessage(int letterNumber);
    void ShowLetterMessage(const std::string& letterMessageTextRU, const std::string& letterMessageTextEN,
                           const Asset<Sound>& messageClipRU, const Asset<Sound>& messageClipEN);

    // Remarks. These only write the HUD's line; showing and clearing it is up to the scene.
    void ShowRemark(const std::string& remarkRU, const std::string& remarkEN) {
        Remark({remarkRU, remarkEN});
    }

    void InventoryMessage();
    void RadioMessage1();
    void RadioMessage3();
    void ZombieMessage1();
    void ZombieMessage2();
    void ToolBoxMessage();
    void CarTrunkMessage();
    void LockMessage1();
    void LockMessage2();
    void DoorMessage3();
    void DoorMessage4();
    void Door6Message();
    void WrongKeyMessage();
    void ChestKeyMessage();
    void NoHintMessage();
    void СhainsawMessage();

    /// Hooks that scenes may call, to no effect.
    void RadioMessage2() {}
    void PlayerMessageActive() {}

    void TrophyMessage(const std::string& trophyMessageTextRU, const std::string& trophyMessageTextEN);

private:
    void OnCreate() override;
    void Say(std::size_t lineNumber);
    void Voice(const Phrase& text, Label& label, const Asset<Sound>& clipRU, const Asset<Sound>& clipEN);
    void Remark(const Phrase& text);

    Ref<Animator> UIAnimator;  ///< Of the box for spoken lines.
    Ref<Label> playerMessageHUDText;
    Ref<Label> playerMessageFEText;
    Ref<Label> letterMessageText;
    Ref<Label> smartphoneMessageText;
    Ref<Label> trophyMessageText;
    Ref<ClipPlayer> trophyPanelShowAnimation;
    SoundList martinMessageRUClips;  ///< One for each line.
    SoundList martinMessageENClips;
    Ref<AudioSource> messageSound;
    int remarksMade = 0;  ///< The scene watches this, since the same remark twice changes no text.
};

}  // namespace game
