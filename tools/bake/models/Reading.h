#pragma once

#include <initializer_list>

#include "bake/models/Shape.h"
#include "engine/base/Random.h"
#include "engine/world/Reflect.h"

// Small readers for the values of a recipe. Each fails at the value's line.

namespace bake::models {

template <class T>
std::optional<T> Optional(const Node& map, std::string_view key) {
    const Node* node = map.Find(key);
    return node && !node->IsNone() ? std::optional(ReadAs<T>(*node)) : std::nullopt;
}

template <class T>
T ValueOr(const Node& map, std::string_view key, T usual) {
    return Optional<T>(map, key).value_or(std::move(usual));
}

/// Fails on a key that is not among `known`.
void RequireKeys(const Node& map, std::span<const std::string_view> known);
void RequireKeys(const Node& map, std::initializer_list<std::string_view> known);

/// A number, or a list of `fewest` to `most` of them. `form` shows what is expected.
std::vector<float> ReadNumbers(const Node& node, std::size_t fewest, std::size_t most, std::string_view form);
/// A list of at least `fewest` entries.
const std::vector<Node>& ReadList(const Node& node, std::size_t fewest);
/// The elements of a list, or the node alone if it is none.
std::span<const Node> OneOrMany(const Node& node);

float ReadPositive(const Node& node);
float PositiveOr(const Node& map, std::string_view key, float usual);
/// A whole number from `fewest` up to a limit that only a slip would pass.
int ReadCount(const Node& node, int fewest);
int CountOr(const Node& map, std::string_view key, int usual, int fewest);

/// A vector, or one number for all of it.
Vec2 ReadPair(const Node& node);
Vec3 ReadTriple(const Node& node);

enum class Facing : std::uint8_t { right, left, up, down, forward, back };
Vec3 DirectionOf(Facing facing);

/// A different seed for each `salt`, so that editing one part leaves the chance of the others alone.
std::uint64_t Reseed(std::uint64_t seed, std::uint64_t salt);
/// Numbers that depend on nothing but the seed and the place.
Random ChanceAt(std::uint64_t seed, Vec3 position);
/// Each component between minus and plus that of `reach`.
Vec3 Stray(Random& random, Vec3 reach);

}  // namespace bake::models
