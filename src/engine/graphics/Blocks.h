#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/Texture.h"

// The blocks of ETC2 and EAC, which every OpenGL ES 3.0 device reads: 64 bits each, stored from the most
// significant byte, for 4 x 4 texels.

namespace engine::blocks {

/// Row by row from the top.
using Block = std::array<Texel, 16>;

/// ETC1's modifiers for table `t`: those that indices 0 to 3 select.
inline constexpr std::array<std::array<int, 4>, 8> colorTables{{{2, 8, -2, -8},
                                                                {5, 17, -5, -17},
                                                                {9, 29, -9, -29},
                                                                {13, 42, -13, -42},
                                                                {18, 60, -18, -60},
                                                                {24, 80, -24, -80},
                                                                {33, 106, -33, -106},
                                                                {47, 183, -47, -183}}};

inline constexpr std::array<std::array<int, 8>, 16> alphaTables{{{-3, -6, -9, -15, 2, 5, 8, 14},
                                                                 {-3, -7, -10, -13, 2, 6, 9, 12},
                                                                 {-2, -5, -8, -13, 1, 4, 7, 12},
                                                                 {-2, -4, -6, -13, 1, 3, 5, 12},
                                                                 {-3, -6, -8, -12, 2, 5, 7, 11},
                                                                 {-3, -7, -9, -11, 2, 6, 8, 10},
                                                                 {-4, -7, -8, -11, 3, 6, 7, 10},
                                                                 {-3, -5, -8, -11, 2, 4, 7, 10},
                                                                 {-2, -6, -8, -10, 1, 5, 7, 9},
                                                                 {-2, -5, -8, -10, 1, 4, 7, 9},
                                                                 {-2, -4, -8, -10, 1, 3, 7, 9},
                                                                 {-2, -5, -7, -10, 1, 4, 6, 9},
                                                                 {-3, -4, -7, -10, 2, 3, 6, 9},
                                                                 {-1, -2, -3, -10, 0, 1, 2, 9},
                                                                 {-4, -6, -8, -9, 3, 5, 7, 8},
                                                                 {-3, -5, -7, -9, 2, 4, 6, 8}}};

/// ETC2's five ways of coding a colour block: ETC1's two, and those that its differential one overflows into.
enum class ColorMode { individual, differential, t, h, planar };
inline constexpr int colorModes = 5;

ColorMode ModeOf(std::uint64_t bits);

/// Sets the colour of all 16 texels, and makes them opaque.
void DecodeColor(std::uint64_t bits, Block& block);

/// Sets the opacity of all 16 texels.
void DecodeAlpha(std::uint64_t bits, Block& block);

/// The bit that texel (x, y) has at `first` of a field of 16 that runs down the columns.
inline int ColumnBit(std::uint64_t bits, int first, int x, int y) {
    return static_cast<int>(bits >> (first + x * 4 + y)) & 1;
}

std::uint64_t ReadBlock(const char* bytes);
void WriteBlock(std::uint64_t bits, char* bytes);

}  // namespace engine::blocks
