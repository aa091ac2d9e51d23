/*
 * Resolves paths written as text against a loaded scene and checks the value, the fault or the
 * change that comes of them. Two tests read the same scene through Show, and the last lets an
 * event act along such paths during a frame.
 */
#include <gmock/gmock.h>

#include "support/Probe.h"

namespace engine {
namespace {

using ReflectionTest = ProbeStage;

constexpr std::string_view twoProbes = R"(
- name: Tool Shed
  position: [1, 2, 3]
  Probe: {count: 4, mood: angry, tint: "#ff000080", flags: [false, true], other: Lamp, things: [~, ./Lamp]}
  children: [{name: Lamp, tag: Lit, Probe: {count: 9}}]
)";

TEST_F(ReflectionTest, PathsReachThroughFieldsReferencesAndLists) {
    LoadScene(twoProbes);
    // References are followed on the way, so Probe.other.count reads Lamp's 9. Lamp is given no
    // position, so its z in the world is its parent's 3.
    const std::pair<std::string, std::string> cases[] = {
        {"Probe.count", "4"},
        {"Probe.mood", "angry"},
        {"Probe.tint.r", "1"},
        {"Probe.flags[1]", "true"},
        {"Probe.flags.size", "2"},
        {"Probe.things[0]", "none"},
        {"Probe.other.count", "9"},
        {"Probe.other.tag", "Lit"},
        {"Probe.things[1].count", "9"},
        {"Probe.things[1].Probe.enabled", "true"},
        {"Lamp:Probe.count", "9"},
        {"Tool Shed.position", "[1, 2, 3]"},
        {"\"Tool Shed/Lamp\".position.z", "3"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(Show(path), expected) << path;
}

TEST_F(ReflectionTest, ABadPathRaisesAFaultThatSaysWhy) {
    LoadScene(twoProbes);
    const std::pair<std::string, std::string> cases[] = {
        {"Probe.cuont", "did you mean 'count'?"},
        {"Probe.flags[2]", "index 2 is outside a list of 2"},
        {"Probe.flags[-1]", "index -1 is outside"},
        {"Probe.things[0].name", "empty reference"},
        {"Probe.flags", "not a single value"},
        {"Lamp.position.w", "has no 'w'"},
        {"Attic.active", "no target"},
        {"Lamp:Prob.count", "unknown component 'Prob'"},
    };
    // The message has to contain the hint, and may say more around it.
    for (const auto& each : cases)
        EXPECT_THAT(FailureOf([&] { Show(each.first); }), testing::HasSubstr(each.second));
}

TEST_F(ReflectionTest, EventsCallAssignAndPassTheirValue) {
    LoadScene(R"(
- name: Outer
  Probe: {}
  children:
    - name: Inner
      Probe:
        onFrame:
          - Probe.Add 2
          - ..:Probe.Add
          - ..:Probe.mood = angry
          - ../Inner.localPosition.y =
          - .localPosition.y += 0.5
          - Probe.count += 3
          - .tag = "Two Words"
          - Probe.SayAfter 0 later
)");
    RunFrames();
    // Inner adds 2 and then 3. The Add and the assignment that are written without a value take
    // the one the event carries, which is 7: Outer's count goes from 0 to 7, and Inner's height to
    // 7 + 0.5.
    EXPECT_EQ(Get<Probe>("Inner").count, 5);
    EXPECT_EQ(Get<Probe>("Outer").count, 7);
    EXPECT_EQ(Get<Probe>("Outer").mood, Probe::Mood::angry);
    EXPECT_EQ(Object("Inner").Position().y, 7.5F);
    EXPECT_EQ(Object("Inner").Tag(), "Two Words");
    EXPECT_EQ(log.Count("Inner waits"), 1);
}

}  // namespace
}  // namespace engine
