/*
 * Listens to the mixed sound of a running session and measures it, or counts how often a source
 * has played. Listen reduces a stretch of the mix to a loudness and a brightness, and WalkAt uses
 * it to compare floors while a finger keeps the player walking. Those figures are compared only
 * with each other, as ratios, so no test depends on an absolute level. The remaining tests drive
 * the scripts directly and read their counters and fields.
 */
#include "support/GameTest.h"

namespace game {
namespace {

struct Heard {
    double loudness = 0;
    double brightness = 0;  ///< The energy of the changes between samples, over that of the samples.
};

class SoundScriptsTest : public GameTest {
protected:
    SoundScriptsTest() {
        // Set before Restart, so that the new session starts with it.
        options.listen = true;
        Restart();
        Play("load \"Sound Room\"\nuntil SoundBanksLoader.loadBanksState == true 1\nwait 1");
    }

    Heard Listen(float seconds) {
        // Throws away what was mixed earlier, so that the second call returns only the seconds
        // asked for.
        session->TakeSound();
        session->RunFor(seconds);
        Heard heard;
        Vec2 last{0};
        for (const Vec2 sample : session->TakeSound()) {
            heard.loudness += glm::dot(sample, sample);
            // On one channel, the samples 1, -1, 1, -1 have an energy of 4 and changes of 1 + 4 +
            // 4 + 4 = 13, a brightness of 3.25; four samples of 1 give 1 / 4 = 0.25. Dividing by
            // the energy keeps volume out of the figure.
            heard.brightness += glm::dot(sample - last, sample - last);
            last = sample;
        }
        // Complete silence gives 0 / 0, which is not a number, and comparisons with that fail.
        heard.brightness /= heard.loudness;
        return heard;
    }

    Heard WalkAt(float x) {
        Object("Player").SetPosition({x, 0.82F, -20});
        // The finger lands, is dragged by 40 and stays down, so the player walks on through the
        // four seconds of listening. It is lifted only afterwards, and the wait lets him stop
        // before the next walk.
        Play("wait 1\ndown 1 320 360\nframes 1\nmove 1 320 400");
        const Heard heard = Listen(4);
        Play("up 1\nwait 1");
        return heard;
    }
};

TEST_F(SoundScriptsTest, AnEmitterBehindAWallIsDullerAndQuieter) {
    Play("set Noise.active true\nwait 0.5");
    const Heard open = Listen(1);
    Play("set \"Screen Wall\".active true\nwait 0.5");
    const Heard walled = Listen(1);
    EXPECT_LT(walled.loudness, open.loudness / 3);
    EXPECT_LT(walled.brightness, open.brightness / 2);
}

TEST_F(SoundScriptsTest, StepsDifferByFloorAndAreNeverDoubled) {
    const Heard concrete = WalkAt(0);
    const Heard metal = WalkAt(10);
    EXPECT_GT(metal.brightness, concrete.brightness * 1.5);
    Play("expect PlayerController.footstepSound.plays == 0");

    // The floor at 20 is the reverse of the two before it: the controller's own footsteps sound
    // there, and the scripted source must stay at the count taken here.
    const std::string scripted = Play("get Player/Steps:AudioSource.plays");
    WalkAt(20);
    Play("expect PlayerController.footstepSound.plays > 5");
    EXPECT_EQ(Play("get Player/Steps:AudioSource.plays"), scripted);
}

TEST_F(SoundScriptsTest, AShotHasATailIndoorsOnly) {
    const auto tails = [&](std::string_view scene) {
        return Play(R"(store "Amount Revolver" 1
                       store "Amount Revolver Bullets" 6
                       load "{}"
                       wait 0.5
                       take Revolver
                       wait 1
                       call PlayerTrigger.Shot
                       wait 0.2
                       get Revolver/Tail:AudioSource.plays)",
                    scene);
    };
    EXPECT_EQ(tails("Sound Room"), "1\n");
    EXPECT_EQ(tails("Test Room"), "0\n");
}

using Footsteps = GameTest;

TEST_F(Footsteps, AStepComesAtTheEndOfItsStrideAndTakesTheCodeOfATaggedFloor) {
    Play("load \"Test Room\"\nwait 1");
    SceneObject& player = Object("Player");
    const auto stepAside = [&] {
        player.SetPosition(player.Position() + Vec3(1, 0, 0));
        Play("frames 1");
    };
    // The order matters: an untagged floor keeps the code of the floor before it, so the second
    // case expects the 4 left by vGlass.
    const struct {
        std::string_view tag;
        int code;
        int running;  ///< The first step follows a second of standing; the others two frames.
    } cases[] = {{"vGlass", 4, 0}, {"Untagged", 4, 1}, {"vParquet", 0, 1}, {"vDirt", 5, 1}};
    for (const auto& [tag, code, running] : cases) {
        SCOPED_TRACE(tag);
        Object("Floor").SetTag(std::string(tag));
        // With this value the stride ends between one and two metres: the first step aside only
        // adds to the distance, and the second completes the stride and resets it to 0.
        Play("set FootstepSounds.StepRandom 0.4");
        stepAside();
        Play("expect FootstepSounds.DistanceTravelled > 0.9");
        stepAside();
        Play(R"(expect FootstepSounds.DistanceTravelled == 0
                expect FootstepSounds.TypeLand == {}
                expect FootstepSounds.F_PlayerRunning == {})",
             code, running);
    }
}

}  // namespace
// Every level has a bank with the zombie's dragging foot: in the snow outside, on the floors within.
TEST_F(SoundScriptsTest, AZombieDragsItsFootAudiblyInEveryLevel) {
    for (const std::string_view scene : {"Outside", "Explosion", "Road", "House", "Drosk 3"}) {
        SCOPED_TRACE(scene);
        // Walk is called directly, so the single play expected does not depend on the zombie's
        // animation or on its noticing the player.
        Play(R"(load "{}"
                until SoundBanksLoader.loadBanksState == true 2
                spawn Zombie 0 0 0
                call Zombie:ZombieSoundScript.Walk
                expect Zombie/Drag:AudioSource.plays == 1)",
             scene);
    }
}

}  // namespace game
