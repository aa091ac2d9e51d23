/*
 * Checks the reading of YAML into nodes: line numbers, aliases, quoting, and the message for each
 * kind of mistake. It also covers SplitArguments, which cuts an operation's arguments into nodes.
 */
#include "engine/base/Node.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

TEST(Node, KeepsLinesQuotesAndAliases) {
    const Node map = Node::Parse("a: &shared [1, ~, \"none\"]\n\nb: *shared\n", "file");
    const Node& b = map.At("b");
    EXPECT_EQ(b.line, 3);
    ASSERT_EQ(b.Elements().size(), 3U);
    EXPECT_TRUE(b.items[1].IsNone());
    // Quotes make it text; the bare `~` before it is none.
    EXPECT_EQ(b.items[2].Text(), "none");
}

TEST(Node, NamesTheLineOfEachMistake) {
    // Each row repeats the row before it five times, so twelve short lines would unfold to 8 *
    // 5^11, about 390 million items.
    std::string bomb = "a0: &a0 [1, 1, 1, 1, 1, 1, 1, 1]\n";
    for (int i = 1; i < 12; ++i)
        bomb += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}, *a{1}, *a{1}]\n", i, i - 1);
    std::string manyKeys;
    // With this many keys, a search through the earlier ones for each new key would be very slow.
    for (int i = 0; i < 50'000; ++i) manyKeys += fmt::format("k{}: {}\n", i, i);
    manyKeys += "k17: again";
    const std::pair<std::string, std::string> cases[] = {
        {"a: 1\na: 2", "file:2: duplicate key 'a'"},
        {manyKeys, "file:50001: duplicate key 'k17'"},
        {"a: 1\nb: [1, 2}", "file:2: not YAML"},
        {"a: *missing", "file:1: no anchor &missing"},
        {"a: 1\n---\nb: 2", "file:2: a file holds one document"},
        {std::string(200, '[') + std::string(200, ']'), "nested too deeply"},
        {bomb, "aliases repeat too much"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(FailureOf([&] { Node::Parse(each.first, "file"); }), testing::HasSubstr(each.second));
    }
}

TEST(Node, SplitsArgumentsAtSpacesOutsideQuotes) {
    // The string is raw, so SplitArguments itself turns the escapes into a quote and a line break.
    // The empty pair of quotes still counts as an argument.
    const std::vector<Node> arguments = SplitArguments(R"( 2  "Key \"1\"\n" none "")");
    ASSERT_EQ(arguments.size(), 4U);
    EXPECT_EQ(arguments[1].Text(), "Key \"1\"\n");
    EXPECT_TRUE(arguments[2].IsNone());
    EXPECT_EQ(arguments[3].Text(), "");
    EXPECT_THROW(SplitArguments("\"open"), Fault);
}

}  // namespace
}  // namespace engine
