/*
 * Holds a set of layers as one bit each in 32 bits, so adding and testing are single bit
 * operations.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "engine/world/Place.h"

namespace engine {

/// A set of layers. Content writes it as a list: `[0, 12]`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) Add(layer);
    }

    // Sets all 32 bits, whatever the number of layers in use.
    static constexpr LayerMask All() {
        LayerMask all;
        all.bits = ~all.bits;
        return all;
    }

    // `layer` must be 0 to 31; it is not checked here.
    constexpr void Add(int layer) { bits |= 1U << layer; }
    constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }

    /// Calls `visit(int layer)`, lowest first.
    void ForEach(const auto& visit) const {
        // `left & (left - 1)` clears the lowest set bit: 1100 visits 2, becomes 1000, visits 3 and
        // ends at 0.
        for (std::uint32_t left = bits; left != 0; left &= left - 1) visit(std::countr_zero(left));
    }

    void Read(const Node& node, const Reader& reader);
    Value ToValue() const;

private:
    std::uint32_t bits = 0;
};

}  // namespace engine
