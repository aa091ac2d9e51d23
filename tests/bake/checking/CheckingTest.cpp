/*
 * Bakes small content trees with no steps at all, so that just the content check does any work,
 * and compares the mistakes it returns with the expected places and words. Project writes the
 * files, bakes them and records which jobs began. The same project is baked repeatedly to show
 * what makes the check run again.
 */
#include "bake/checking/Checking.h"

#include "bake/Project.h"

namespace bake {
namespace {

using namespace ::testing;

auto Mistake(const std::string& place, const std::string& words) {
    return AllOf(StartsWith(place + ": "), HasSubstr(words));
}

TEST(Checking, NamesFileLineAndMendOfEveryMistake) {
    Project project({});
    project.options.check = CheckContent;
    project.Write("content/materials/Unused.yaml", "unlit: true\ncolour: '#ffffff'");
    project.Write("content/templates/Alone.yaml", "Light: {range: 0}");
    project.Write("content/templates/Used.yaml", "tag: Lamp\nLight: {intensity: much}");
    project.Write("content/scenes/Torn.yaml", "- name: A\n  name: B");
    project.Write("tests/scenes/Hall.yaml", R"(- template: Used
- name: Wall
  MeshRendrer: {}
  MeshRenderer: {model: Nowhere})");
    // An unchanged tree must give the same mistakes again: a check that failed may not count as up
    // to date.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT(project.Bake(), UnorderedElementsAre(Mistake("content/materials/Unused.yaml:2", "color"),
                                                         Mistake("content/templates/Alone.yaml:1", "range"),
                                                         Mistake("content/templates/Used.yaml:2", "much"),
                                                         Mistake("content/scenes/Torn.yaml:2", "name"),
                                                         Mistake("tests/scenes/Hall.yaml:3", "MeshRenderer"),
                                                         Mistake("tests/scenes/Hall.yaml:4", "Nowhere")));
    }
}

TEST(Checking, JudgesATemplateWhereItIsUsedAndAgainOnlyAfterAChange) {
    Project project({});
    project.options.trees.pop_back();
    project.options.check = CheckContent;
    project.Write("content/templates/Switch.yaml", "Button: {onClick: Lamp.active = true}\nRect: {}");
    // Alone, the template has no Lamp to switch; in a scene beside an object of that name the same
    // file is right.
    EXPECT_THAT(project.Bake(), ElementsAre(Mistake("content/templates/Switch.yaml:1", "Lamp")));

    project.Write("content/scenes/Hall.yaml", "[{template: Switch}, {name: Lamp}]");
    EXPECT_THAT(project.BakeWell(), ElementsAre("checking"));
    EXPECT_THAT(project.BakeWell(), IsEmpty());
    project.options.checkVersion = "the game's code changed";
    EXPECT_THAT(project.BakeWell(), ElementsAre("checking"));
}

}  // namespace
}  // namespace bake
