/*
 * Checks how scene files are laid over templates, how names in them find objects, and how mistakes
 * are reported. The fixture writes a lamp template whose Probe refers to a "Bulb" two levels down.
 * Good scenes go through LoadScene and are inspected with Show, while bad ones go through Check,
 * which builds the objects itself and returns the failure's text.
 */
#include <gmock/gmock.h>

#include "support/Probe.h"

namespace engine {
namespace {

class SceneFileTest : public ProbeStage {
protected:
    SceneFileTest() {
        Write("templates/Props/Lamp.yaml", R"(
tag: Prop
Probe: {count: 1, mood: angry, other: Bulb}
children: [{name: Shade, children: [{name: Bulb, Probe: {count: 2}}]}]
)");
    }

    // Writes the scene, then builds it under a root of its own, so that a mistake comes back as
    // text. The file has the same address in each case, so the asset of the last case must be
    // dropped before Get, or the old text would be checked again.
    std::string Check(std::string_view yaml) {
        Write("scenes/Checked.yaml", yaml);
        LoadScene("[]");  // Drops the last case's file.
        return FailureOf([&] {
            SceneObject root(world);
            BuildObjects(world.Use<Assets>().Get<SceneFile>("Checked")->objects, root, true);
        });
    }
};

TEST_F(SceneFileTest, WhatIsWrittenIsLaidOverTheTemplateAndNamesResolveNearby) {
    LoadScene(R"(
- {template: Props/Lamp}
- name: Broken
  template: Props/Lamp
  Probe: {count: 10}
  Probe 2: {enabled: false}
  changes: {Shade/Bulb: {active: false, Probe: {count: 20}}}
  children: [{name: Cord}]
- {name: Bare, template: Props/Lamp, Probe: ~}
)");
    // Three lamps hold a "Bulb" each, yet the plain name is not ambiguous here: each Probe finds
    // the one below itself.
    EXPECT_EQ(Show("Lamp:Probe.other.count"), "2");
    EXPECT_EQ(Show("Broken:Probe.other.count"), "20");
    EXPECT_EQ(Show("Broken:Probe.other.active"), "false");
    // The scene's count of 10 replaces the template's 1, while the mood, which the scene leaves
    // out, stays as the template has it.
    EXPECT_EQ(Show("Broken:Probe.count"), "10");
    EXPECT_EQ(Show("Broken:Probe.mood"), "angry");
    EXPECT_EQ(Object("Broken").Children().back()->Name(), "Cord");
    // Index 1 is "Probe 2", a second component of the same type, which the scene adds disabled.
    EXPECT_FALSE(Object("Broken").Components().at(1)->IsLive());
    // A component written as `~` is taken away from what the template gives.
    EXPECT_TRUE(Object("Bare").Components().empty());
}

TEST_F(SceneFileTest, CheckingNamesFileLineAndCause) {
    Write("templates/Loop.yaml", "children: [{template: Loop}]");
    const std::pair<std::string, std::string> cases[] = {
        {"Porbe: {}", "unknown component 'Porbe'; did you mean 'Probe'?"},
        {"Probe: {cont: 1}", "unknown field 'cont'; did you mean 'count'?"},
        {"Probe: {count: 1.5}", "expected a whole number, not '1.5'"},
        {"Probe: {mood: sleepy}", "unknown value 'sleepy'; choose from calm, angry"},
        {"Probe: {other: Nobody}", "no object is named \"Nobody\""},
        {"Probe: {other: Bulb}", R"("Bulb" may be "L1/Shade/Bulb" or "L2/Shade/Bulb")"},
        {"Probe: {other: L1/Shade}", "\"L1/Shade\" lacks the component"},
        {"Probe: {part: Nothing}", "there is no \"Nothing\" among the templates"},
        {"Probe: {onFrame: Probe.Pong}", "'Probe.Pong': unknown field or operation"},
        {"Probe: {onFrame: Probe.Add many}", "expected a whole number"},
        {"Probe: {onFrame: Probe.Ping 1}", "'Ping' takes 0 argument(s), not 1"},
        {"Probe: {onFrame: L1.active = maybe}", "expected true or false"},
        {"position: [0, nan, 0]", "expected a number"},
        {"layer: 32", "layers are 0 to 31"},
        {"positon: [0, 0, 0]", "unknown key 'positon'"},
        {"template: Nothing", "there is no \"Nothing\""},
        {"changes: {Bulb: {}}", "the template has no \"Bulb\""},
    };
    const std::string head =
        "- {name: L1, template: Props/Lamp}\n- {name: L2, template: Props/Lamp}\n- name: A\n  ";
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(Check(head + line), testing::StartsWith("scenes/Checked.yaml:4: " + cause));
    }
    // The mistake is reported at the template's own line, not at the scene's line that uses it.
    EXPECT_EQ(Check(head + "template: Loop"), "templates/Loop.yaml:1: \"Loop\" contains itself");
}

}  // namespace
}  // namespace engine
