/*
 * Checks the player's spoken lines, the letters and the trophy panel in the "Test Room". Lines
 * share one text and one sound, so what counts is which message may replace another. The language
 * is changed either through Settings during play or through options, which need a Restart.
 */
#include "support/GameTest.h"

namespace game {
namespace {

using PlayerMessageTest = GameTest;

// Door1Message comes while the snowbank line is running and is dropped, whereas the cutscene line
// takes over at once. The wait for the sound to end is needed because IceTitanMessage is a remark
// too and would be lost in the same way.
TEST_F(PlayerMessageTest, ARemarkIsLostDuringALineButACutsceneInterrupts) {
    Play(R"(load "Test Room"
            call PlayerMessage.SnowbankMessage
            call PlayerMessage.Door1Message
            expect PlayerMessage.playerMessageFEText.text == "<color=green>Martin:</color> Yes, this requires a shovel."
            call PlayerMessage.Cutscene1Message2
            expect PlayerMessage.messageSound.lastClip == "Martin/EN/1"
            until PlayerMessage.messageSound.isPlaying == false 10
            set Settings.languageNumber 1
            call PlayerMessage.IceTitanMessage
            expect PlayerMessage.messageSound.lastClip == "Martin/RU/12"
            set Settings.languageNumber 3
            call PlayerMessage.Cutscene2Message
            expect PlayerMessage.playerMessageFEText.text == "<color=green>Мартин:</color> Чтооо!? Этого ещё не хватало!"
            expect PlayerMessage.messageSound.plays == 3)");
}

TEST_F(PlayerMessageTest, EveryLetterFitsItsSheetInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        options.language = language;
        Restart();
        Play(R"(load "Test Room")");
        // The second comes last, as it leaves the sheet longer.
        for (const int number : {1, 3, 4, 5, 6, 2}) {
            // The text is emptied first. Otherwise the previous letter's words would pass the
            // check even if this letter wrote nothing.
            Play(R"(set PlayerMessage.letterMessageText.text ""
                    call UIManager.OpenLetterWindow {}
                    wait 1
                    expect PlayerMessage.letterMessageText.text != ""
                    layout
                    tap "Letter Window/Back Button")",
                 number);
        }
    }
}

// The second trophy comes about one second into the first one's animation. A time below 0.1 shows
// that the animation was started again and not merely left running.
TEST_F(PlayerMessageTest, ASecondTrophyShowsFromTheBeginning) {
    Play(R"(load "Test Room"
            call PlayerMessage.TrophyMessage "Один" One
            wait 1
            call PlayerMessage.TrophyMessage "Два" Two
            frames 1
            expect PlayerMessage.trophyMessageText.text == Two
            expect PlayerMessage.trophyPanelShowAnimation.playing == "Trophy Panel Show"
            expect PlayerMessage.trophyPanelShowAnimation.time < 0.1)");
}

}  // namespace
}  // namespace game
