#include "engine/ui/Inspection.h"
#include "engine/ui/Layout.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Screens : public GameTest {
protected:
    void ExpectSoundLayout() {
        EXPECT_THAT(FindLayoutFlaws(GetWorld()), testing::IsEmpty());
        const float smallest = static_cast<float>(options.height) / 10 - 0.01F;
        for (const Control* control : ReachableControls(GetWorld())) {
            const Vec2 size = PlacementOf(control->Object()).Around().Size();
            EXPECT_GE(std::min(size.x, size.y), smallest) << control->Object().FullPath();
        }
    }

    /// As it stands, and then with each of its hidden children shown in turn.
    void ExpectSoundLayouts(std::string_view canvas) {
        ExpectSoundLayout();
        for (const auto& child : Object(canvas).Children()) {
            if (child->IsActive()) continue;
            child->SetActive(true);
            ExpectSoundLayout();
            child->SetActive(false);
        }
    }
};

TEST_F(Screens, EverythingFitsInBothLanguagesOnNarrowAndWideScreens) {
    for (const char* language : {"en", "ru"}) {
        for (const int width : {960, 1600}) {
            SCOPED_TRACE(fmt::format("{} at {}", language, width));
            options.language = language;
            options.width = width;
            Restart();
            Play("frames 1");
            ExpectSoundLayouts("Canvas");
            Play("load Menu");
            ExpectSoundLayouts("Canvas");
            Play("load \"Test Room\"");
            ExpectSoundLayouts("HUD Canvas");
            ExpectSoundLayouts("Windows Canvas");
        }
    }
}

TEST_F(Screens, TheMenuQuitsAndStartsTheGame) {
    Play(R"(load Menu
            tap Quit
            expect quitRequested == true
            tap "New Game"
            until scene == "Outside" 1)");
}

TEST_F(Screens, OnlyFingersBesideTheButtonsOpenTheGates) {
    Play("load \"Test Room\"");
    const Vec2 run = FindFingerSpot(Object("Run Button")).pixel.value();
    Play(R"(down 0 {} {}
            down 1 800 500
            frames 1
            expect PlayerController.runState == true
            expect PlayerController.leftFingerState == false
            expect PlayerController.rightFingerState == true
            set "HUD Canvas".active false
            expect PlayerController.runState == false
            down 2 400 200
            up 1
            frames 1
            expect PlayerController.leftFingerState == true
            expect PlayerController.rightFingerState == false)",
         run.x, run.y);
}

}  // namespace
}  // namespace game
