/*
 * Checks how LightmapsData fills the scene's list of lightmaps and points renderers into it. The
 * fixture loads the "Lightmap Room", whose own component has then already run, and tests either
 * switch that one or initialize other components by hand. Results are read from the list, from the
 * renderers' indices and from the numbered log lines, which show the path taken through the code.
 * Tests that count lines for a single call clear the log first.
 */
#include "game/render/LightmapsData.h"

#include "engine/graphics/Graphics.h"
#include "support/GameTest.h"

namespace game {
namespace {

const std::string set0 = "Scenery/Lightmap Room/0/Lightmap";
const std::string set1 = "Scenery/Lightmap Room/1/Lightmap";

class LightmapSwitch : public GameTest {
protected:
    LightmapSwitch() { Play("load \"Lightmap Room\"\nframes 1"); }

    /// Lines that end with the text, so that "Initialized 1" is not also "Initialized 11".
    int Lines(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(log.lines, [&](const std::string& line) { return line.ends_with(text); }));
    }
    /// The counts of "Lightmaps Initialized 1" to "11", and of "Lightmaps Apply".
    std::vector<int> Counts() const {
        // Position n - 1 holds the count of step n, and the twelfth number is that of "Lightmaps
        // Apply".
        std::vector<int> counts;
        for (int step = 1; step <= 11; ++step)
            counts.push_back(Lines(fmt::format("Lightmaps Initialized {}", step)));
        counts.push_back(Lines("Lightmaps Apply"));
        return counts;
    }
    int IndexOf(std::string_view renderer) const {
        return Object(renderer).Get<MeshRenderer>().lightmapIndex;
    }
    Lightmaps& List() { return GetWorld().Use<Graphics>().lightmaps; }
};

std::vector<std::string> Colors(const Lightmaps& list) {
    std::vector<std::string> colors;
    for (const LightmapEntry& entry : list.entries) colors.push_back(entry.color.address);
    return colors;
}

TEST_F(LightmapSwitch, TheLevelPointsItsRenderersAtItsOwnSetsWhichAreNotAddedAgainAndSwitchesOnce) {
    // Step 3 was logged twice, once for each of the room's two sets, while the list below still
    // has just two entries.
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 2, 1, 0, 1, 1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(Colors(List()), (std::vector<std::string>{set0, set1}));
    EXPECT_EQ(List().mode, LightmapMode::nonDirectional);
    EXPECT_EQ(IndexOf("Floor"), 0);
    EXPECT_EQ(IndexOf("Crate"), 0);
    EXPECT_EQ(IndexOf("Barrel"), -1) << "it is not listed, and follows the scene";

    // The empty entry between them is passed over.
    Play("key L");
    EXPECT_EQ(IndexOf("Floor"), 1);
    EXPECT_EQ(IndexOf("Crate"), 1);
    EXPECT_EQ(IndexOf("Barrel"), -1);
    // The switch has already happened, so a second call leaves the index at 1. It still applies:
    // one line from the load and two from the key and this call make 3.
    Play("call LightmapsData.SwitchLightmaps\nexpect Floor:MeshRenderer.lightmapIndex == 1");
    EXPECT_EQ(Lines("Lightmaps Apply"), 3);
    EXPECT_EQ(Colors(List()), (std::vector<std::string>{set0, set1}));
}

TEST_F(LightmapSwitch, AddedLightmapsTakeTheirDirectionsAndMasksOnlyWhenThereIsOneForEach) {
    // Each row names an object, the entries it must append, the resulting mode and the twelve log
    // counts. An entry lists its color, direction and mask. In the last row one of three
    // directions is missing: the other two stay in their entries, but the mode becomes
    // nonDirectional.
    const struct {
        std::string_view object;
        std::vector<LightmapEntry> added;
        LightmapMode mode;
        std::vector<int> counts;
    } cases[] = {
        {"Both Empty", {}, LightmapMode::combinedDirectional, {1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1}},
        {"Shorter Directions",
         {{{"Added A"}, {}, {"A Mask"}}, {{"Added B"}, {}, {"B Mask"}}},
         LightmapMode::nonDirectional,
         {1, 3, 6, 1, 2, 1, 1, 1, 0, 1, 1, 1}},
        {"All Directions",
         {{{"Added A"}, {"A Directions"}, {}}},
         LightmapMode::combinedDirectional,
         {1, 1, 2, 0, 1, 1, 1, 1, 0, 1, 1, 1}},
        {"A Missing Direction",
         {{{"Added A"}, {"A Directions"}, {}}, {{"Added B"}, {}, {}}, {{"Added C"}, {"C Directions"}, {}}},
         LightmapMode::nonDirectional,
         {1, 3, 6, 0, 3, 1, 1, 2, 1, 1, 1, 1}},
    };
    // This is a copy, put back before each case. Otherwise the entries added by one case would
    // still be in the list for the next.
    const Lightmaps own = List();
    for (const auto& [object, added, mode, counts] : cases) {
        List() = own;
        log.lines.clear();
        Object(object).Get<LightmapsData>().InitializationLightmaps();
        std::vector<LightmapEntry> expected(own.entries.begin(), own.entries.end());
        expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_TRUE(List().entries == expected) << object;
        EXPECT_EQ(List().mode, mode) << object;
        EXPECT_EQ(Counts(), counts) << object;
        // The barrel was at -1 after the load, so each of these objects has pointed it at the
        // first set, even the one that adds nothing.
        EXPECT_EQ(IndexOf("Barrel"), 0) << object;
    }
}

TEST_F(LightmapSwitch, WithoutRenderersTheScenesListIsLeftAlone) {
    // The load leaves nonDirectional, so the other mode is set first to make a reset visible.
    List().mode = LightmapMode::combinedDirectional;
    const Lightmaps before = List();
    log.lines.clear();
    Object("No Renderers").Get<LightmapsData>().InitializationLightmaps();
    EXPECT_TRUE(List().entries == before.entries);
    EXPECT_EQ(List().mode, LightmapMode::combinedDirectional);
    // Only the first step is logged: the method returns before it touches the list or applies
    // anything.
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LightmapSwitch, EachSceneStartsWithTheListThatItsBakeWrote) {
    // The extra entry must be gone after the next load, and must not come back when this room is
    // loaded again.
    List().entries.push_back({.color = {"Added A"}});
    Play("load \"Test Room\"");
    EXPECT_EQ(Colors(List()), (std::vector<std::string>{"Scenery/Test Room/0/Lightmap"}));
    Play("load \"Lightmap Room\"");
    EXPECT_EQ(Colors(List()), (std::vector<std::string>{set0, set1}));
}

}  // namespace
}  // namespace game
