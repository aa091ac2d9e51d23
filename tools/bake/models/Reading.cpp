/*
 * Reads and checks recipe values, and supplies repeatable chance. The readers report a bad value
 * through the node that holds it, so the message points to its place in the recipe. Random numbers
 * come from hashes of a seed with a salt or a position, so the same input gives the same model
 * again.
 */
#include "bake/models/Reading.h"

#include <algorithm>

#include "engine/base/Hash.h"
#include "engine/base/Text.h"

namespace bake::models {

void RequireKeys(const Node& map, std::span<const std::string_view> known) {
    for (const Node& entry : map.Entries()) {
        if (std::ranges::find(known, entry.key) != known.end()) continue;
        entry.Fail("unknown key '{}'; {}", entry.key, Suggest(entry.key, known));
    }
}

void RequireKeys(const Node& map, std::initializer_list<std::string_view> known) {
    RequireKeys(map, std::span(known.begin(), known.size()));
}

std::vector<float> ReadNumbers(const Node& node, std::size_t fewest, std::size_t most,
                               std::string_view form) {
    // A lone number counts as a list of one, so it passes only where `fewest` is 1 or less.
    const std::span<const Node> items = OneOrMany(node);
    if (items.size() < fewest || items.size() > most) node.Fail("expected {}", form);
    std::vector<float> numbers;
    for (const Node& item : items) numbers.push_back(ReadAs<float>(item));
    return numbers;
}

const std::vector<Node>& ReadList(const Node& node, std::size_t fewest) {
    if (node.Elements().size() < fewest) node.Fail("expected a list of at least {}", fewest);
    return node.items;
}

std::span<const Node> OneOrMany(const Node& node) {
    // The span points into `node`, which must outlive it. An empty value gives no elements rather
    // than one.
    return node.IsList() || node.IsNone() ? std::span<const Node>(node.items) : std::span(&node, 1);
}

float ReadPositive(const Node& node) {
    const auto number = ReadAs<float>(node);
    if (number <= 0) node.Fail("expected a number above 0, not {}", number);
    return number;
}

float PositiveOr(const Node& map, std::string_view key, float usual) {
    const Node* node = map.Find(key);
    // A key that is present but empty goes to ReadPositive, whereas ValueOr would fall back.
    // `usual` itself is not checked.
    return node ? ReadPositive(*node) : usual;
}

int ReadCount(const Node& node, int fewest) {
    constexpr int most = 500;
    const int count = ReadAs<int>(node);
    if (count < fewest || count > most) node.Fail("expected {} to {}, not {}", fewest, most, count);
    return count;
}

int CountOr(const Node& map, std::string_view key, int usual, int fewest) {
    const Node* node = map.Find(key);
    return node ? ReadCount(*node, fewest) : usual;
}

Vec2 ReadPair(const Node& node) { return node.IsScalar() ? Vec2(ReadAs<float>(node)) : ReadAs<Vec2>(node); }
Vec3 ReadTriple(const Node& node) { return node.IsScalar() ? Vec3(ReadAs<float>(node)) : ReadAs<Vec3>(node); }

Vec3 DirectionOf(Facing facing) {
    const int number = static_cast<int>(facing);
    Vec3 direction{0};
    // Relies on `Facing` listing each axis as a pair, plus before minus: `down` is 3, so index 1
    // gets -1.
    direction[number / 2] = number % 2 == 0 ? 1 : -1;
    return direction;
}

std::uint64_t Reseed(std::uint64_t seed, std::uint64_t salt) {
    return Hasher().AddBits(seed).AddBits(salt).Result();
}

Random ChanceAt(std::uint64_t seed, Vec3 position) {
    // JointAt turns the position into the same key that matches corners elsewhere, so corners that
    // count as one place draw the same numbers.
    return Random(Hasher().AddBits(seed).AddBits(JointAt(position)).Result());
}

Vec3 Stray(Random& random, Vec3 reach) {
    // Braces fix the order of the draws as x, y, z; call parentheses would leave it open and make
    // results depend on the compiler.
    return reach * Vec3{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)};
}

}  // namespace bake::models
