/*
 * Writes the story's texts to their labels in the language of the settings and, for spoken lines
 * and voiced letters, plays the matching clip. A spoken line resets its box, passes through
 * `Voice` and then triggers the box's animation, while a remark only writes the HUD label and
 * raises the count. Spoken lines and voiced letters share one audio source, which `Say` asks
 * whether it is playing. Trophies make no sound here and restart their panel's animation instead.
 */
#include "game/level/PlayerMessage.h"

#include "engine/assets/Assets.h"
#include "game/Singleton.h"
#include "game/UI/Settings/Settings.h"

namespace game {

void PlayerMessage::Describe(Type<PlayerMessage>& type) {
    type.FIELD(UIAnimator).FIELD(playerMessageHUDText).FIELD(playerMessageFEText).FIELD(letterMessageText);
    type.FIELD(smartphoneMessageText).FIELD(trophyMessageText).FIELD(trophyPanelShowAnimation);
    type.FIELD(martinMessageRUClips).FIELD(martinMessageENClips).FIELD(messageSound).FIELD(remarksMade);

    type.OPERATION(Cutscene1Message1).OPERATION(Cutscene1Message2).OPERATION(PickupLeftDoorMessage);
    type.OPERATION(Cutscene2Message).OPERATION(PasswordPanel1Message1).OPERATION(SnowbankMessage);
    type.OPERATION(Door1Message).OPERATION(SecurityComputerMessage).OPERATION(IDCardScanner2Message);
    type.OPERATION(GeneratorMessage1).OPERATION(GeneratorMessage2).OPERATION(PasswordPanel1Message2);
    type.OPERATION(IceTitanMessage).OPERATION(ShowPlayerMessage).OPERATION(ResetPlayerMessage);
    type.OPERATION(LetterMessage1).OPERATION(LetterMessage2).OPERATION(LetterMessage3);
    type.OPERATION(LetterMessage4).OPERATION(LetterMessage5).OPERATION(LetterMessage6);
    type.OPERATION(ShowLetterMessage);
    type.OPERATION(InventoryMessage).OPERATION(RadioMessage1).OPERATION(RadioMessage3);
    type.OPERATION(ZombieMessage1).OPERATION(ZombieMessage2).OPERATION(ToolBoxMessage);
    type.OPERATION(CarTrunkMessage).OPERATION(LockMessage1).OPERATION(LockMessage2).OPERATION(DoorMessage3);
    type.OPERATION(DoorMessage4).OPERATION(Door6Message).OPERATION(WrongKeyMessage);
    type.OPERATION(ChestKeyMessage).OPERATION(NoHintMessage).OPERATION(СhainsawMessage);
    type.OPERATION(RadioMessage2)
        .OPERATION(PlayerMessageActive)
        .OPERATION(TrophyMessage)
        .OPERATION(ShowRemark);
}

void PlayerMessage::OnCreate() { Register(*this); }

void PlayerMessage::ShowPlayerMessage(const std::string& playerMessageTextRU,
                                      const std::string& playerMessageTextEN,
                                      const Asset<Sound>& messageClipRU, const Asset<Sound>& messageClipEN) {
    // Must come before the new text and the trigger, so that a line arriving while the box is open
    // starts from the reset state.
    ResetPlayerMessage();
    Voice({playerMessageTextRU, playerMessageTextEN}, *playerMessageFEText, messageClipRU, messageClipEN);
    UIAnimator->SetTrigger("Person Message Show");
}

void PlayerMessage::Remark(const Phrase& text) {
    text.ShowOn(*playerMessageHUDText);
    // Counted after the label is written, so whoever sees the new count finds the new text in
    // place.
    ++remarksMade;
}

void PlayerMessage::ResetPlayerMessage() {
    // With an animator that is not live, only the reset is skipped; `ShowPlayerMessage` still
    // writes the text and sets the trigger.
    if (UIAnimator->IsLive()) UIAnimator->Play("Person Message Reset");
}

// Unlike `LetterMessage`, which only writes, this goes through `Voice` and so needs a clip for
// each language.
void PlayerMessage::ShowLetterMessage(const std::string& letterMessageTextRU,
                                      const std::string& letterMessageTextEN,
                                      const Asset<Sound>& messageClipRU, const Asset<Sound>& messageClipEN) {
    Voice({letterMessageTextRU, letterMessageTextEN}, *letterMessageText, messageClipRU, messageClipEN);
}

void PlayerMessage::Voice(const Phrase& text, Label& label, const Asset<Sound>& clipRU,
                          const Asset<Sound>& clipEN) {
    const int language = Settings::instance->languageNumber;
    // A phrase without text in this language leaves the label as it was and plays nothing.
    if (!text.In(language)) return;
    text.ShowOn(label);
    // Only the Russian number picks the Russian clip; any other language that has a text gets the
    // English one.
    messageSound->PlayOnce(language == russianNumber ? clipRU : clipEN);
}

void PlayerMessage::TrophyMessage(const std::string& trophyMessageTextRU,
                                  const std::string& trophyMessageTextEN) {
    Phrase{trophyMessageTextRU, trophyMessageTextEN}.ShowOn(*trophyMessageText);
    // Activated before the clips are played, so a trophy may arrive while the panel is inactive.
    trophyPanelShowAnimation->Object().SetActive(true);
    // Playing the clip that is playing would let it go on, where a second trophy must begin it again.
    trophyPanelShowAnimation->Play("Trophy Panel Reset");
    trophyPanelShowAnimation->Play("Trophy Panel Show");
}

}  // namespace game
