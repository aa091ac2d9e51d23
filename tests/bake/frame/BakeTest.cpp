/*
 * Bakes a toy kitchen in which recipes turn pantry files into dishes, orders put dishes on plates
 * and stock counts the pantry. The tests change, damage or remove files, bake again, and look at
 * which jobs began and what the baked folder then holds. Plates are made from baked dishes, so a
 * change in the pantry reaches them through Cook. The cache test goes by the number of dishes
 * cooked instead.
 */
#include <atomic>

#include "bake/Project.h"

namespace bake {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by all kitchens in the program, so a test that reads it must set it to zero first.
std::atomic<int> dishesCooked = 0;

/// A recipe maps each dish to the source file that it is made of.
void Cook(Job& job) {
    const Node recipe = job.Recipe();
    for (const Node& dish : recipe.Entries()) {
        // Blame ties a failure to the dish's own line, which is why a missing source is reported
        // at "Lunch.yaml:2" and not just at the file.
        dish.Blame([&] { job.Write("dishes/" + dish.key, "cooked " + job.ReadSource(dish.Text())); });
        ++dishesCooked;
    }
}

void Serve(Job& job) { job.Write("plates/" + job.Address(), job.ReadBaked(job.Recipe().Text())); }

// Depends on the list of pantry files and not on their bytes: a new file makes this job run again,
// an edited one does not.
void Count(Job& job) { job.Write("count", std::to_string(job.ListSources("pantry").size())); }

// Project takes the steps as a span, which owns nothing, so they live here, outside any one test.
const std::vector<Step> steps{
    {"cook", Stage::recipes, "recipes", Cook, {}},
    {"serve", Stage::derived, "orders", Serve, {}},
    {"count", Stage::recipes, "stock", Count, {}},
};

struct Kitchen : Project {
    Kitchen() : Project(steps) {
        Write("content/pantry/beet", "beet");
        Write("content/pantry/rye", "rye");
        Write("content/recipes/Lunch.yaml", "soup: pantry/beet\nsalad: pantry/beet");
        Write("content/recipes/Loaf.yaml", "bread: pantry/rye");
        Write("content/orders/Table 1.yaml", "dishes/soup");
        Write("content/stock/All.yaml", "");
    }
};

TEST(Bake, RedoesOnlyWhatAChangeReaches) {
    Kitchen kitchen;
    // Two recipes, one order and one stock file make four jobs.
    EXPECT_EQ(kitchen.BakeWell().size(), 4U);
    EXPECT_THAT(kitchen.BakeWell(), IsEmpty());

    kitchen.Write("content/pantry/beet", "kale");
    // Loaf uses rye, and the pantry still holds two files, so neither that recipe nor the count is
    // due.
    EXPECT_THAT(kitchen.BakeWell(), ElementsAre("cook recipes/Lunch.yaml", "serve orders/Table 1.yaml"));
    const ContentFolder baked = ContentFolder::Baked(kitchen.In("baked"));
    EXPECT_EQ(baked.Read("plates/Table 1"), "cooked kale");
    // A pantry file can be read from the baked content under its own address, while a recipe is
    // left out.
    EXPECT_EQ(baked.Read("pantry/beet"), "kale");
    EXPECT_FALSE(baked.Has("recipes/Lunch.yaml"));

    kitchen.Write("content/pantry/salt", "");
    EXPECT_THAT(kitchen.BakeWell(), ElementsAre("count stock/All.yaml"));

    std::vector<Step> rewritten = steps;
    rewritten[0].code = {"tools/bake/frame"};
    kitchen.options.steps = rewritten;
    // The new code makes both recipes due, but the filter lets just Loaf through. Lunch stays due,
    // and its old dishes stay in place, until the filter is cleared.
    kitchen.options.only = "Loaf";
    EXPECT_THAT(kitchen.BakeWell(), ElementsAre("cook recipes/Loaf.yaml"));
    EXPECT_EQ(kitchen.Read("baked/dishes/soup"), "cooked kale");
    kitchen.options.only = "";
    // The soup comes out with the same bytes as before, so the plate made from it is not served
    // again.
    EXPECT_THAT(kitchen.BakeWell(), ElementsAre("cook recipes/Lunch.yaml"));
}

TEST(Bake, RemovesWhatIsStaleAndMendsWhatIsDamaged) {
    Kitchen kitchen;
    kitchen.BakeWell();
    const std::string manifest = kitchen.Read("baked/.manifest");

    kitchen.Write("baked/dishes/soup", "cooked bee");
    kitchen.Write("baked/dishes/stray", "");
    std::filesystem::remove(kitchen.In("baked/dishes/bread"));
    std::filesystem::remove(kitchen.In("baked/.manifest"));
    // The shortened soup condemns Lunch and the missing bread condemns Loaf; the order and the
    // count keep their results.
    EXPECT_THAT(kitchen.BakeWell(), ElementsAre("cook recipes/Loaf.yaml", "cook recipes/Lunch.yaml"));
    EXPECT_EQ(kitchen.Read("baked/.manifest"), manifest);

    // A record that lost its last byte must count as no record, so all four jobs run again.
    for (const auto& record : std::filesystem::directory_iterator(kitchen.In("baked/.records")))
        std::filesystem::resize_file(record, record.file_size() - 1);
    EXPECT_EQ(kitchen.BakeWell().size(), 4U);

    std::filesystem::remove(kitchen.In("content/recipes/Loaf.yaml"));
    kitchen.Write("content/recipes/Lunch.yaml", "soup: pantry/beet");
    kitchen.BakeWell();
    EXPECT_EQ(kitchen.Read("baked/dishes/bread"), "(none)");
    EXPECT_EQ(kitchen.Read("baked/dishes/salad"), "(none)");
}

TEST(Bake, ReportsEveryMistakeUntilItIsMended) {
    Kitchen kitchen;
    kitchen.BakeWell();
    kitchen.Write("content/recipes/Lunch.yaml", "salad: pantry/beet\nsoup: pantry/stone");
    kitchen.Write("content/recipes/Bun.yaml", "bread: pantry/rye");
    kitchen.Write("content/recipes/Out.yaml", "../../out: pantry/rye");
    // The second round proves that mistakes are not forgotten when nothing has changed.
    // ElementsAre also fixes their order, which follows the file names.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT(
            kitchen.Bake(),
            ElementsAre(
                "content/recipes/Loaf.yaml: content/recipes/Bun.yaml makes dishes/bread too; rename one",
                "content/recipes/Lunch.yaml:2: there is no file content/pantry/stone",
                "content/recipes/Out.yaml:1: \"dishes/../../out\" cannot name a baked file"));
    }
    // Lunch itself is not edited: the appearance of the file it asked for must be enough to cook
    // it again.
    kitchen.Write("content/pantry/stone", "stone");
    std::filesystem::remove(kitchen.In("content/recipes/Bun.yaml"));
    std::filesystem::remove(kitchen.In("content/recipes/Out.yaml"));
    kitchen.BakeWell();
    EXPECT_EQ(kitchen.Read("baked/plates/Table 1"), "cooked stone");
}

TEST(Bake, TestContentUsesTheGamesButNotTheOtherWayRound) {
    Kitchen kitchen;
    kitchen.Write("tests/recipes/Trial.yaml", "trial: pantry/rye");
    kitchen.Write("tests/orders/Taster.yaml", "dishes/bread");
    kitchen.BakeWell();
    kitchen.Write("content/pantry/rye", "oats");
    kitchen.BakeWell();
    EXPECT_EQ(kitchen.Read("baked-tests/dishes/trial"), "cooked oats");
    EXPECT_EQ(kitchen.Read("baked-tests/plates/Taster"), "cooked oats");

    // The trial dish exists in the test content, yet an order of the game may not find it there.
    kitchen.Write("content/orders/Table 1.yaml", "dishes/trial");
    EXPECT_THAT(kitchen.Bake(), ElementsAre("content/orders/Table 1.yaml: nothing bakes dishes/trial"));
}

TEST(Bake, SharesResultsThroughACacheThatItDoesNotTrust) {
    // Outlives the kitchens, each of which starts in an empty folder, so a dish that was not
    // cooked there must have come from here.
    const TemporaryFolder cache;
    const auto cookedWith = [&](const std::string& grain) {
        Kitchen kitchen;
        kitchen.options.cache = cache.Location();
        kitchen.Write("content/pantry/rye", grain);
        dishesCooked = 0;
        kitchen.BakeWell();
        EXPECT_EQ(kitchen.Read("baked/dishes/bread"), "cooked " + grain);
        return dishesCooked.load();
    };
    // Three dishes are cooked at first and none the second time. Oats change the bread alone, so
    // one is cooked.
    EXPECT_EQ(cookedWith("rye"), 3);
    EXPECT_EQ(cookedWith("rye"), 0);
    EXPECT_EQ(cookedWith("oats"), 1);
    // Cached files are named by the checksum of their bytes. With other bytes under that name the
    // entry must be refused and the bread cooked afresh.
    WriteFile(cache.Location() / "files" / Checksum("cooked rye"), "mould");
    EXPECT_EQ(cookedWith("rye"), 1);
}

}  // namespace
}  // namespace bake
