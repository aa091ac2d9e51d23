/*
 * Feeds keys and a gamepad into a set of actions written as JSON and checks what is performed,
 * what can be read and which texts are refused. The fixture reads the set, enables its one map and
 * lets each action add its name to a list. A test changes a device and calls Frame, which runs one
 * frame and returns the names it brought. Device changes have no effect on that list until a frame
 * runs.
 */
#include "engine/input/Actions.h"

#include <gmock/gmock.h>

#include "engine/input/Gamepad.h"
#include "engine/input/InputModule.h"
#include "engine/input/Keys.h"
#include "support/Probe.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Walk and Lean share the left stick. Walk alone asks for an initial check, and Lean's binding
// belongs to no group, so a difference between the two comes from these settings or from the keys.
constexpr std::string_view walking = R"({
  "name": "Walking",
  "maps": [{"name": "Feet", "actions": [
    {"name": "Hop", "type": "button",
     "bindings": [{"control": "keyboard/Space", "group": "Keys"}, {"control": "gamepad/South", "group": "Pad"}]},
    {"name": "Walk", "type": "value", "controlType": "2D Vector", "initialStateCheck": true, "bindings": [
      {"composite": "2D Vector", "group": "Keys",
       "parts": {"up": "keyboard/W", "down": "keyboard/S", "left": "keyboard/A", "right": "keyboard/D"}},
      {"control": "gamepad/Left Stick", "group": "Pad"}]},
    {"name": "Lean", "type": "value", "bindings": [{"control": "gamepad/Left Stick"}]}]}],
  "controlSchemes": [{"name": "Keys", "devices": ["keyboard"]}, {"name": "Pad", "devices": ["gamepad"]}]
})";

class Actions : public ProbeStage {
protected:
    Actions() {
        LoadScene("- {name: Owner, Probe: {}}\n");
        map.Enable(world);
        for (const std::string_view name : {"Hop", "Walk", "Lean"}) {
            // The listener is tied to a component of Owner, so the state of that object decides
            // whether it is called.
            map.Find(name).OnPerformed(Get<Probe>("Owner"), [this, name](const Action& action) {
                EXPECT_EQ(action.Name(), name);
                performed.emplace_back(name);
            });
        }
    }

    /// What was performed during one frame, joined by commas.
    std::string Frame() {
        // Names left from an earlier frame would otherwise be counted again.
        performed.clear();
        RunFrames();
        return fmt::format("{}", fmt::join(performed, ","));
    }

    Vec2 Walk() { return map.Find("Walk").ReadVector(); }

    // Members are set up in the order they are declared and before the body of the constructor.
    // The input has to be added here, since the next two lines already use its services.
    bool withInput = (AddInput(world), true);
    Keys& keys = world.Use<Keys>();
    Gamepad& gamepad = world.Use<Gamepad>();
    ActionSet set = ActionSet::Read(walking);
    // This refers into `set`, which therefore has to be declared first and stay in place.
    ActionMap& map = set.Find("Feet");
    std::vector<std::string> performed;
};

TEST_F(Actions, AButtonIsPerformedOnceAPressByEitherDevice) {
    keys.Down("Space");
    EXPECT_EQ(Frame(), "Hop");
    // A held button reads as 1 on x, and as 0 once it is up.
    EXPECT_EQ(map.Find("Hop").ReadVector(), Vec2(1, 0));
    EXPECT_EQ(Frame(), "") << "held is not pressed again";
    keys.Up("Space");
    // Both calls come before the next frame, so the button is already up when the actions are
    // looked at. The press counts all the same, though the value reads 0.
    gamepad.Down("South");
    gamepad.Up("South");
    EXPECT_EQ(Frame(), "Hop") << "a press within one frame counts";
    EXPECT_EQ(map.Find("Hop").ReadVector(), Vec2(0));
    keys.Down("Enter");
    gamepad.Down("East");
    EXPECT_EQ(Frame(), "");
}

TEST_F(Actions, FourKeysMakeAVectorNoLongerOnADiagonal) {
    // Opposite keys cancel out. S and A make (-1, -1), which is 1.41 long and is shortened to
    // about (-0.71, -0.71). W, S and D leave only the step to the right.
    const struct {
        std::vector<std::string> held;
        Vec2 walk;
    } cases[] = {
        {{"W"}, {0, 1}},
        {{"S", "A"}, {-std::sqrt(0.5F), -std::sqrt(0.5F)}},
        {{"W", "S", "D"}, {1, 0}},
        {{"A", "D"}, {0, 0}},
        {{}, {0, 0}},
    };
    for (const auto& [held, walk] : cases) {
        // All four are let go first, or the W of the first case would cancel the S of the second.
        for (const char* key : {"W", "A", "S", "D"}) keys.Up(key);
        for (const std::string& key : held) keys.Down(key);
        RunFrames();
        EXPECT_NEAR(Walk().x, walk.x, 1e-6F) << fmt::format("{}", fmt::join(held, "+"));
        EXPECT_NEAR(Walk().y, walk.y, 1e-6F) << fmt::format("{}", fmt::join(held, "+"));
    }
}

TEST_F(Actions, AValueIsPerformedWhenItChangesToSomething) {
    gamepad.MoveLeftStick({0.3F, 0});
    EXPECT_EQ(Frame(), "Walk,Lean");
    EXPECT_EQ(Frame(), "");
    // The stick still gives 0.3 while the key gives 1, so Walk changes over to the key. Lean has
    // no key and its stick has not moved, so it stays silent.
    keys.Down("W");
    EXPECT_EQ(Frame(), "Walk") << "the key is pushed further than the stick";
    EXPECT_EQ(Walk(), Vec2(0, 1));
    keys.Up("W");
    // The stick is pushed to a length of 5 here and has to come out with a length of 1.
    gamepad.MoveLeftStick({3, 4});
    EXPECT_EQ(Frame(), "Walk,Lean");
    EXPECT_NEAR(glm::length(Walk()), 1.0F, 1e-6F) << "the stick stays in its circle";
    gamepad.MoveLeftStick({0, 0});
    EXPECT_EQ(Frame(), "") << "coming to rest is no action";
}

TEST_F(Actions, WithoutAnInitialCheckWhatIsHeldAtTheStartWaitsForAChange) {
    map.Disable();
    // The stick moves while the map is off, and a frame passes, so that at the next Enable it is
    // something held and not something new.
    gamepad.MoveLeftStick({0.5F, 0});
    RunFrames();
    EXPECT_EQ(Walk(), Vec2(0)) << "disabled";
    map.Enable(world);
    EXPECT_EQ(Frame(), "Walk");
    // The stick stands at 0.5, but Lean does not take it over at the start. It reads 0 until the
    // stick moves to 0.6.
    EXPECT_EQ(map.Find("Lean").ReadVector(), Vec2(0));
    gamepad.MoveLeftStick({0.6F, 0});
    EXPECT_EQ(Frame(), "Walk,Lean");
    EXPECT_EQ(map.Find("Lean").ReadVector(), Vec2(0.6F, 0));
}

TEST_F(Actions, OnlyALiveOwnerHearsAndNoDeviceOutlivesTheBackground) {
    Object("Owner").SetActive(false);
    keys.Down("Space");
    EXPECT_EQ(Frame(), "");
    keys.Up("Space");
    Object("Owner").SetActive(true);
    gamepad.Down("South");
    // The stick is not brought back by hand below, so its return to 0 is the work of OnBackground.
    gamepad.MoveLeftStick({0, -1});
    EXPECT_EQ(Frame(), "Hop,Walk,Lean");
    world.services.Tell(&Service::OnBackground);
    RunFrames();
    EXPECT_EQ(Walk(), Vec2(0));
    EXPECT_FALSE(gamepad.IsHeld("South"));
    // The listeners are not removed by hand. With their owner gone, the press of a bound key has
    // to pass unheard.
    Object("Owner").Destroy();
    RunFrames();
    keys.Down("Space");
    EXPECT_EQ(Frame(), "");
}

TEST(ActionReading, EveryMistakeIsNamed) {
    // Each text holds one mistake and little else, and each message is matched by a part of it.
    // Where an action is at fault, its path such as M/A may be in that part, which helps to find
    // it in a long file.
    const struct {
        std::string_view json;
        std::string_view message;
    } cases[] = {
        {"{", "should be a JSON object"},
        {R"({"maps": []})", "needs a \"name\" text"},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "axis"}]}]})",
         "\"M/A\": the type should be button or value"},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "value",
             "controlType": "Quaternion"}]}]})",
         "the control type should be \"2D Vector\""},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "button",
             "bindings": [{"control": "mouse/Left"}]}]}]})",
         "there is no control \"mouse/Left\""},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "button",
             "bindings": [{"control": "gamepad/Triangle"}]}]}]})",
         "there is no control \"gamepad/Triangle\""},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "value",
             "bindings": [{"composite": "2D Vector", "parts": {"up": "keyboard/W"}}]}]}]})",
         "parts needs a \"down\" text"},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "button",
             "bindings": [{"control": "keyboard/Space", "group": "Wheel"}]}]}]})",
         "group \"Wheel\", which is no control scheme"},
        {R"({"name": "S", "controlSchemes": [{"name": "T", "devices": ["joystick"]}]})",
         "needs \"joystick\", which is no device"},
        {R"({"name": "S", "maps": [{"name": "M", "actions": [{"name": "A", "type": "button",
             "bindings": [{"control": "keyboard/Space", "group": 5}]}]}]})",
         "action maps: "},
    };
    // The text is printed on a failure, since the loop gives all cases the same line.
    for (const auto& [json, message] : cases)
        EXPECT_THAT(FailureOf([&] { ActionSet::Read(json); }), HasSubstr(message)) << json;

    ActionSet set = ActionSet::Read(walking);
    EXPECT_THAT(FailureOf([&] { set.Find("Hands"); }), HasSubstr("\"Walking\" has no action map \"Hands\""));
    EXPECT_THAT(FailureOf([&] { set.Find("Feet").Find("Fly"); }),
                HasSubstr("\"Feet\" has no action \"Fly\""));
    ASSERT_EQ(set.Schemes().size(), 2U);
    // The schemes keep the order in which they were written.
    EXPECT_EQ(set.Schemes()[1].name, "Pad");
    EXPECT_EQ(set.Schemes()[1].devices, std::vector<std::string>{"gamepad"});
}

}  // namespace
}  // namespace engine
