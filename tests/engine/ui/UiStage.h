#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/GraphicsModule.h"
#include "engine/input/InputModule.h"
#include "engine/input/Touches.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Screen.h"
#include "support/Stage.h"

namespace engine {

/// Writes down what controls tell it.
class Ear : public Component {
public:
    static void Describe(Type<Ear>& type) { type.OPERATION(Hear); }

    void Hear(const std::string& word) { heard += heard.empty() ? word : " " + word; }

    std::string heard;
};

/// A screen of 2000 x 1440 pixels, and so of 1000 x 720 units.
class UiStage : public Stage {
protected:
    UiStage() {
        world.services.Add<Screen>(2000, 1440);
        AddInput(world);
        AddGraphics(world);
        AddUi(world);
        world.classes.COMPONENT(Ear);
        Write("fonts/Text.ttf", ReadFile("/usr/share/fonts/truetype/cmu/cmuntt.ttf").value());
    }

    /// Loads a canvas with these children, written as a list without its brackets.
    void LoadCanvas(std::string_view children) {
        LoadScene(fmt::format("[{{name: Canvas, Canvas: {{}}, Ear: {{}}, children: [{}]}}]", children));
    }

    // Each runs a frame.

    void Down(int finger, Vec2 pixel) {
        world.Use<Touches>().Down(finger, pixel);
        RunFrames();
    }
    void Move(int finger, Vec2 pixel) {
        world.Use<Touches>().Move(finger, pixel);
        RunFrames();
    }
    void Up(int finger) {
        world.Use<Touches>().Up(finger);
        RunFrames();
    }
    void Tap(Vec2 pixel) {
        world.Use<Touches>().Down(9, pixel);
        Up(9);
    }

    /// Since the last call.
    std::string Heard() const { return std::exchange(Get<Ear>("Canvas").heard, {}); }
};

}  // namespace engine
