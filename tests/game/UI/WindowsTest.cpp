/*
 * Opens the game's windows by taps, calls, random fingers and death, and checks that the player
 * can get back to a playable level or on to another scene. LeaveWindows closes what is open and
 * ExpectPlay then proves that time, HUD and fingers work, so the two are called in that order.
 * Fingers put down by Press stay down until a script lifts them.
 */
#include "engine/ui/Inspection.h"
#include "game/core/Player/PlayerController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Windows : public GameTest {
protected:
    // A new fixture is built for each test, so each begins in the room. A test that reinstalls has
    // to load it again.
    Windows() { Play("load \"Test Room\""); }

    Vec2 SpotOf(std::string_view control) const { return FindFingerSpot(Object(control)).pixel.value(); }
    void Press(int finger, Vec2 spot) { Play("down {} {} {}\nframes 1", finger, spot.x, spot.y); }

    /// Takes the way out of each window that is open, as a player would.
    void LeaveWindows() {
        constexpr std::pair<const char*, const char*> exits[] = {
            {"Death Window", "Replay"},
            {"Settings Window", "Apply"},
            {"Pause Window", "Continue"},
            {"Shop Window", "Shop Button"},
            {"Inventory Window", "Inventory Button"},
            {"Letter Window", "Letter Window/Back Button"},
        };
        // Windows are looked up by name at their turn, so one that an earlier exit brings up is
        // still closed if it stands further down. It also holds when an exit reloads the scene and
        // replaces the objects.
        for (const auto& [window, exit] : exits) {
            if (Object(window).IsActive()) Play("tap \"{}\"\nframes 3", exit);
        }
    }

    /// Time runs, the HUD is there, and fingers turn and walk the body.
    void ExpectPlay() {
        Play(R"(expect timeScale == 1
                expect PlayerController.runState == false
                expect UIManager.interactButtonsState == true)");
        // Being active is not enough: a spot is found only if a finger can reach the button.
        EXPECT_TRUE(FindFingerSpot(Object("Jump Button")).pixel);

        SceneObject& body = PlayerController::instance->Object();
        const Vec3 middle{0, 0.85F, 0};
        const Quat facing = body.Rotation();
        // A fixed starting point makes the distance below comparable, wherever the body stood
        // before.
        body.SetPosition(middle);
        // Finger 0 moves 100 up on the left and finger 1 moves 100 to the right on the right side;
        // together they must shift the body by more than 0.3 and change its facing.
        Play(R"(down 0 320 360
                down 1 800 420
                frames 1
                move 0 320 460
                move 1 900 420
                wait 0.3
                up 0
                up 1
                frames 1)");
        EXPECT_GT(glm::distance(body.Position(), middle), 0.3F);
        EXPECT_NE(body.Rotation(), facing);
    }
};

// The exit is locked, so that the fingers stay in the level.
TEST_F(Windows, RandomFingersNeverBarTheWayBackToPlay) {
    for (const unsigned seed : {1U, 2U, 3U, 4U}) {
        options.seed = seed;
        Reinstall();
        for (const char* key : {"Medkit", "Axe", "Axe Hits", "Pistol", "Crowbar", "Lighter"})
            Play("store \"Amount {}\" 1", key);
        // The last opening opens nothing, so the random fingers also start from plain play. With
        // four seeds, five openings and both endings this makes 40 rounds.
        for (const char* opening : {"tap \"Inventory Button\"", "tap \"Pause Button\"", "tap \"Shop Button\"",
                                    "call UIManager.OpenLetterWindow 2", "frames 1"}) {
            for (const bool dies : {false, true}) {
                SCOPED_TRACE(fmt::format("seed {}, {}, dies: {}", seed, opening, dies));
                Play("load \"Test Room\"\nset Exit:Button.interactable false\n{}\nmonkey 8\nframes 1",
                     opening);
                if (dies) Play("call PlayerController.GetDamage 100\nwait 0.5");
                LeaveWindows();
                ExpectPlay();
            }
        }
    }
}

TEST_F(Windows, OfTwoButtonsHeldTogetherOnlyOneOpensItsWindow) {
    const std::string names[] = {"Pause", "Inventory", "Shop"};
    for (const std::string& one : names) {
        for (const std::string& other : names) {
            if (one == other) continue;
            SCOPED_TRACE(fmt::format("{}, then {}", one, other));
            Press(0, SpotOf(one + " Button"));
            Press(1, SpotOf(other + " Button"));
            // The third finger starts a run that the opening window interrupts. It is lifted after
            // the other two, and ExpectPlay later fails if the run has stuck.
            Press(2, SpotOf("Run Button"));
            Play("up 0\nup 1\nframes 1\nup 2\nframes 1");
            // Unequal states mean that exactly one of the two windows is open.
            EXPECT_NE(Object(one + " Window").IsActive(), Object(other + " Window").IsActive());
            LeaveWindows();
            ExpectPlay();
        }
    }
}

TEST_F(Windows, DeathClosesWhatIsOpenAndARevivalReturnsToPlay) {
    // The room is not loaded again between rounds, so every revival must leave a state from which
    // the next window opens.
    for (const char* opening : {"call UIManager.OpenLetterWindow 1", "tap \"Inventory Button\"",
                                "tap \"Pause Button\"", "tap \"Shop Button\""}) {
        SCOPED_TRACE(opening);
        Play(opening);
        Play(R"(call PlayerController.GetDamage 100
                wait 0.5
                expect "HUD Canvas".active == false
                call PlayerController.Revive
                call PlayerInventory.AddHealth 80)");
        ExpectPlay();
    }
}

TEST_F(Windows, ThePauseWindowLeadsToTheSupportChatInThePlayersLanguage) {
    // Both the stored language and the event count start afresh by reinstalling, which is why the
    // count is 1 in each round.
    for (const auto& [language, chat] : {std::pair{"en", "support/en"}, std::pair{"ru", "support/ru"}}) {
        options.language = language;
        Reinstall();
        Play(R"(load "Test Room"
                tap "Pause Button"
                tap "Pause Window/Buttons/Support"
                expect events["Clicked_Support"] == 1
                expect lastLink == "https://example.org/vaskor24/{}")",
             chat);
    }
}

TEST_F(Windows, TheLoadingScreenShowsOnEveryWayOut) {
    constexpr const char* die = "call PlayerController.GetDamage 100\nframes 2";
    constexpr std::array<const char*, 3> ways[] = {
        {die, "Replay", "Test Room"}, {die, "Give Up", "Menu"}, {"tap \"Pause Button\"", "Exit", "Menu"}};
    for (const auto& [opening, button, scene] : ways) {
        Play("load \"Test Room\"\n{}", opening);
        // A finger held and lifted by hand, instead of a tap, leaves the script a single frame
        // after the release in which to see the loading screen. The new scene is expected two
        // frames later, with time running even when the way led through the pause window.
        Press(0, SpotOf(button));
        Play(R"(up 0
                frames 1
                expect "Loading Screen".active == true
                frames 2
                expect scene == "{}"
                expect timeScale == 1)",
             scene);
    }
}

}  // namespace
}  // namespace game
