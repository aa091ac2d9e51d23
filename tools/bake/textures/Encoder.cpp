/*
 * Searches for the 64-bit words that best stand for a block of 4 by 4 texels, one for colour and
 * one for opacity. For colour, each mode of ETC2 proposes candidates, fitted by its own means; all
 * are then decoded by the engine's decoder and compared by squared error, so a mode's own estimate
 * never decides between modes. For opacity, base, multiplier and table are searched directly
 * around values worked out from the block's extremes. Words are built by OR-ing fields into place,
 * so each field must fit its width and land on clear bits.
 */
#include "bake/textures/Encoder.h"

#include <limits>
#include <vector>

namespace bake {
namespace {

using engine::Texel;
using engine::blocks::Block;
using engine::blocks::colorTables;

constexpr int worst = std::numeric_limits<int>::max();

int Square(int value) { return value * value; }

int Square(glm::ivec3 miss) { return miss.r * miss.r + miss.g * miss.g + miss.b * miss.b; }

// Opacity is left out of the sum, since it is coded in a word of its own.
int ColorError(const Block& decoded, const Block& wanted) {
    int error = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        error += Square(glm::ivec3(glm::ivec4(decoded[i]) - glm::ivec4(wanted[i])));
    return error;
}

glm::vec3 Rgb(Texel texel) { return {texel.r, texel.g, texel.b}; }

// `value` must not be negative and must fit its field, or it spills into the fields above.
std::uint64_t Bits(int value, int low) { return static_cast<std::uint64_t>(value) << low; }

// Unflipped halves lie side by side, flipped ones one above the other.
bool InHalf(int x, int y, bool flipped, int half) { return ((flipped ? y : x) >= 2 ? 1 : 0) == half; }

/// One half's table and indices for a base colour.
struct HalfFit {
    int error = worst;
    int table = 0;
    std::uint64_t indices = 0;  ///< Already in their places.
};

// Tries the eight tables on one half and keeps the one with the least error; on a tie the earlier
// table stays. `base` is already widened to 8 bits a channel.
HalfFit FitHalf(const Block& block, bool flipped, int half, glm::ivec3 base) {
    HalfFit best;
    for (int table = 0; table < 8; ++table) {
        HalfFit fit{0, table, 0};
        // A table that is already no better than the best is given up after the row. Its
        // unfinished indices do no harm, as the same comparison below rejects it.
        for (int y = 0; y < 4 && fit.error < best.error; ++y) {
            for (int x = 0; x < 4; ++x) {
                if (!InHalf(x, y, flipped, half)) continue;
                const glm::ivec3 wanted = glm::ivec3(Rgb(block[static_cast<std::size_t>(y * 4 + x)]));
                int nearest = worst;
                int chosen = 0;
                for (int index = 0; index < 4; ++index) {
                    const glm::ivec3 miss = glm::clamp(base + colorTables[table][index], 0, 255) - wanted;
                    if (const int error = Square(miss); error < nearest) {
                        nearest = error;
                        chosen = index;
                    }
                }
                fit.error += nearest;
                // Indices run down the columns, while the block is stored by rows. The high bit of
                // each lies 16 above its low bit: the texel at x = 1, y = 2 has bits 22 and 6.
                fit.indices |= Bits(chosen >> 1, 16 + x * 4 + y) | Bits(chosen & 1, x * 4 + y);
            }
        }
        if (fit.error < best.error) best = fit;
    }
    return best;
}

glm::vec3 Average(const Block& block, bool flipped, int half) {
    glm::vec3 sum(0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (InHalf(x, y, flipped, half))
                sum += glm::vec3(glm::ivec4(block[static_cast<std::size_t>(y * 4 + x)]));
        }
    }
    // Either way of splitting leaves eight texels in a half.
    return sum / 8.0F;
}

// Fills the low bits with a copy of the high ones, so that the largest value becomes 255. For 5
// bits, 17 gives 136 | 4 = 140; for 4 bits, 10 gives 160 | 10 = 170.
int Widen(int value, int bits) { return value << (8 - bits) | value >> (2 * bits - 8); }

/// The best base of `bits` bits about the half's average: each channel rounded down or up, or all a step
/// brighter or darker; and its fit.
std::pair<glm::ivec3, HalfFit> BestBase(const Block& block, bool flipped, int half, int bits) {
    const int most = (1 << bits) - 1;
    const glm::vec3 exact = Average(block, flipped, half) * static_cast<float>(most) / 255.0F;
    const glm::ivec3 nearest = glm::round(exact);
    std::vector<glm::ivec3> bases{nearest - 1, nearest + 1};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose floor or floor + 1 for red, green and blue. An average
        // of 100 in 4 bits is 5.88, so that channel tries 5 and 6 here, and 5 and 7 from the two
        // bases above.
        bases.push_back(glm::ivec3(glm::floor(exact)) + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
    std::pair<glm::ivec3, HalfFit> best;
    for (const glm::ivec3 candidate : bases) {
        // Near black or white a candidate can leave the range, by a step down from 0 or up from
        // `most`.
        const glm::ivec3 base = glm::clamp(candidate, 0, most);
        const glm::ivec3 wide{Widen(base.r, bits), Widen(base.g, bits), Widen(base.b, bits)};
        if (const HalfFit fit = FitHalf(block, flipped, half, wide); fit.error < best.second.error)
            best = {base, fit};
    }
    return best;
}

// Packs two fitted halves into one word. The bases have 5 bits a channel if `differential`, with
// the second at most 4 below or 3 above the first, and 4 bits otherwise.
std::uint64_t Halves(bool flipped, bool differential, std::array<glm::ivec3, 2> bases,
                     const std::array<HalfFit, 2>& fits) {
    std::uint64_t bits = fits[0].indices | fits[1].indices | Bits(fits[0].table, 37) |
                         Bits(fits[1].table, 34) | Bits(differential ? 1 : 0, 33) | Bits(flipped ? 1 : 0, 32);
    if (differential) {
        // The mask keeps the step as three bits of two's complement: -2 becomes 6. Without it, a
        // negative step would set every bit above its field.
        const glm::ivec3 step = (bases[1] - bases[0]) & 7;
        return bits | Bits(bases[0].r, 59) | Bits(step.r, 56) | Bits(bases[0].g, 51) | Bits(step.g, 48) |
               Bits(bases[0].b, 43) | Bits(step.b, 40);
    }
    return bits | Bits(bases[0].r, 60) | Bits(bases[1].r, 56) | Bits(bases[0].g, 52) | Bits(bases[1].g, 48) |
           Bits(bases[0].b, 44) | Bits(bases[1].b, 40);
}

/// Both halves in the individual or the differential mode.
std::array<std::uint64_t, 2> HalvedCandidates(const Block& block, bool flipped) {
    auto [first, firstFit] = BestBase(block, flipped, 0, 4);
    auto [second, secondFit] = BestBase(block, flipped, 1, 4);
    const std::uint64_t individual = Halves(flipped, false, {first, second}, {firstFit, secondFit});

    auto [near, nearFit] = BestBase(block, flipped, 0, 5);
    auto [far, farFit] = BestBase(block, flipped, 1, 5);
    // Three signed bits reach only from -4 to 3. A second base farther off is moved to the nearest
    // one within reach, 20 to 13 if the first is 10, and must then be fitted again, because its
    // table and indices belonged to the old base. It stays within 0 to 31, as it lies between the
    // first base and the old second one.
    if (glm::any(glm::lessThan(far - near, glm::ivec3(-4))) ||
        glm::any(glm::greaterThan(far - near, glm::ivec3(3)))) {
        far = near + glm::clamp(far - near, -4, 3);
        const glm::ivec3 wide{Widen(far.r, 5), Widen(far.g, 5), Widen(far.b, 5)};
        farFit = FitHalf(block, flipped, 1, wide);
    }
    return {individual, Halves(flipped, true, {near, far}, {nearFit, farFit})};
}

/// Sets the free bits of a 5-bit base at `baseAt`, and of the 3-bit step below it, so that their sum
/// overflows, which is how the T, H and planar modes are told apart from the others. The lowest two bits of
/// each are taken.
std::uint64_t Overflowing(std::uint64_t bits, int baseAt) {
    // The upper three bits of the base and the top bit of the step must still be clear. With x = 3
    // and y = 2 the base becomes 31 and the sum 33; with x = 1 and y = 1 the step becomes -3 and
    // the sum -2.
    const int x = static_cast<int>(bits >> baseAt) & 3;
    const int y = static_cast<int>(bits >> (baseAt - 3)) & 3;
    // 28 + x + y > 31, or x + y - 4 < 0.
    return bits | (x + y >= 4 ? Bits(7, baseAt + 2) : Bits(1, baseAt - 1));
}

/// Clears, or sets, the top bit of a 5-bit base so that adding its 3-bit step stays within 0 to 31.
std::uint64_t Fitting(std::uint64_t bits, int baseAt) {
    // The top bit must be clear on entry. A base of 1 with a step of -2 would give -1; with the
    // bit set it is 17 - 2 = 15. Without the bit the sum is at most 15 + 3 = 18.
    const int base = static_cast<int>(bits >> baseAt) & 15;
    const int step = static_cast<int>(bits >> (baseAt - 3)) & 7;
    const int signedStep = step >= 4 ? step - 8 : step;
    return base + signedStep >= 0 ? bits : bits | Bits(1, baseAt + 4);
}

/// The block's texels in two groups around two colours, each given as 4-bit channels.
std::array<glm::ivec3, 2> TwoColors(const Block& block) {
    std::array<glm::vec3, 2> centres{};
    // Starting below zero lets a block of a single colour set both centres, although all its
    // distances are 0.
    float farthest = -1;
    for (std::size_t i = 0; i < block.size(); ++i) {
        for (std::size_t j = i + 1; j < block.size(); ++j) {
            const glm::vec3 a = Rgb(block[i]);
            const glm::vec3 b = Rgb(block[j]);
            if (const float distance = glm::distance(a, b); distance > farthest) {
                farthest = distance;
                centres = {a, b};
            }
        }
    }
    // Starting from the two colours farthest apart, each round assigns every texel to the nearer
    // centre and then moves each centre to the mean of its group.
    for (int round = 0; round < 3; ++round) {
        std::array<glm::vec3, 2> sums{};
        std::array<float, 2> counts{};
        for (const Texel texel : block) {
            const glm::vec3 color = Rgb(texel);
            const std::size_t group =
                glm::distance(color, centres[0]) <= glm::distance(color, centres[1]) ? 0 : 1;
            sums[group] += color;
            counts[group] += 1;
        }
        for (std::size_t group = 0; group < 2; ++group) {
            // An empty group keeps its centre, which avoids a division by zero. This happens in a
            // block of one colour, where ties send every texel to the first group.
            if (counts[group] > 0) centres[group] = sums[group] / counts[group];
        }
    }
    return {glm::ivec3(glm::round(centres[0] * 15.0F / 255.0F)),
            glm::ivec3(glm::round(centres[1] * 15.0F / 255.0F))};
}

/// The indices that pick the nearest of four paints for each texel.
std::uint64_t NearestPaints(const Block& block, const std::array<glm::ivec3, 4>& paints) {
    std::uint64_t bits = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const glm::ivec3 wanted = glm::ivec3(Rgb(block[static_cast<std::size_t>(y * 4 + x)]));
            int nearest = worst;
            int chosen = 0;
            for (int index = 0; index < 4; ++index) {
                if (const int error = Square(glm::clamp(paints[index], 0, 255) - wanted); error < nearest) {
                    nearest = error;
                    chosen = index;
                }
            }
            bits |= Bits(chosen >> 1, 16 + x * 4 + y) | Bits(chosen & 1, x * 4 + y);
        }
    }
    return bits;
}

// Multiplying by 17 repeats the four bits, as `Widen` does: 10 gives 170 and 15 gives 255.
glm::ivec3 Widened(glm::ivec3 color) { return color * 17; }

constexpr std::array<int, 8> distances{3, 6, 11, 16, 23, 32, 41, 64};

/// T mode: one colour alone, and another with a step either way, for each of the eight steps and both ways
/// round. H mode: each colour with a step either way.
std::vector<std::uint64_t> TwoColorCandidates(const Block& block) {
    std::vector<std::uint64_t> candidates;
    const auto [u, v] = TwoColors(block);
    for (int step = 0; step < 8; ++step) {
        const int d = distances[step];
        for (const auto& [alone, pair] : {std::pair(u, v), std::pair(v, u)}) {
            // Red is split in two so that bits 58 and 61 to 63 stay free for `Overflowing`, which
            // makes the red sum leave its range and so marks the T mode.
            std::uint64_t bits = Bits(alone.r >> 2, 59) | Bits(alone.r & 3, 56) | Bits(alone.g, 52) |
                                 Bits(alone.b, 48) | Bits(pair.r, 44) | Bits(pair.g, 40) | Bits(pair.b, 36) |
                                 Bits(step >> 1, 34) | Bits(1, 33) | Bits(step & 1, 32);
            const glm::ivec3 other = Widened(pair);
            // Only the second colour gets the step, so swapping the roles of the two colours gives
            // a different set of paints. That is why both ways are tried.
            bits |= NearestPaints(block, {Widened(alone), other + d, other, other - d});
            candidates.push_back(Overflowing(bits, 59));
        }
        const auto key = [](glm::ivec3 color) { return color.r << 8 | color.g << 4 | color.b; };
        // The lowest bit of the step is whether the first colour comes after the second.
        const bool after = (step & 1) == 1;
        // An odd step needs the first key to be at least the second, an even step needs it to be
        // smaller, so the colours swap places as the step requires. Swapping loses nothing, as
        // both get the same distance.
        const auto [first, second] = (key(u) >= key(v)) == after ? std::pair(u, v) : std::pair(v, u);
        // Equal colours cannot be put in the order that an even step needs, so they yield
        // candidates for odd steps only.
        if ((key(first) >= key(second)) != after) continue;
        std::uint64_t bits = Bits(first.r, 59) | Bits(first.g >> 1, 56) | Bits(first.g & 1, 52) |
                             Bits(first.b >> 3, 51) | Bits(first.b & 7, 47) | Bits(second.r, 43) |
                             Bits(second.g, 39) | Bits(second.b, 35) | Bits(step >> 2, 34) | Bits(1, 33) |
                             Bits((step >> 1) & 1, 32);
        const glm::ivec3 a = Widened(first);
        const glm::ivec3 b = Widened(second);
        bits |= NearestPaints(block, {a + d, a - d, b + d, b - d});
        // Green must overflow to mark the H mode, while red must stay in range, because an
        // overflow in red would be read as the T mode first. The two calls touch different bits.
        candidates.push_back(Fitting(Overflowing(bits, 51), 59));
    }
    return candidates;
}

// Fits a plane to each channel by least squares and stores it as the colours at three corners.
// These lie at x = 0 and x = 4 in the top row and at y = 4 in the first column, so the last two
// are just outside the block.
std::uint64_t Planar(const Block& block) {
    std::array<glm::vec3, 3> corners{};  // origin, across, down
    glm::vec3 mean(0);
    glm::vec3 slopeX(0);
    glm::vec3 slopeY(0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const glm::vec3 color = Rgb(block[static_cast<std::size_t>(y * 4 + x)]);
            mean += color / 16.0F;
            // 20 is the sum of (x - 1.5) squared over the 16 texels. A ramp of 0, 10, 20, 30 in
            // every row gives a slope of 10 and a mean of 15, hence 0 at the origin and 40 across.
            slopeX += (static_cast<float>(x) - 1.5F) * color / 20.0F;
            slopeY += (static_cast<float>(y) - 1.5F) * color / 20.0F;
        }
    }
    corners[0] = mean - 1.5F * slopeX - 1.5F * slopeY;
    corners[1] = corners[0] + 4.0F * slopeX;
    corners[2] = corners[0] + 4.0F * slopeY;
    std::array<glm::ivec3, 3> q;
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec3 scale(63, 127, 63);
        // Green has 7 bits, red and blue have 6. Corners are extrapolated from the fit and can
        // fall outside the range of a colour, hence the clamp.
        q[i] =
            glm::clamp(glm::ivec3(glm::round(corners[i] * scale / 255.0F)), glm::ivec3(0), glm::ivec3(scale));
    }
    const auto [origin, across, down] = q;
    // The origin's channels are split around bits 63, 55, 45 to 47 and 42, which stay clear for
    // the calls below.
    std::uint64_t bits = Bits(origin.r, 57) | Bits(origin.g >> 6, 56) | Bits(origin.g & 63, 49) |
                         Bits(origin.b >> 5, 48) | Bits((origin.b >> 3) & 3, 43) | Bits(origin.b & 7, 39) |
                         Bits(across.r >> 1, 34) | Bits(1, 33) | Bits(across.r & 1, 32) | Bits(across.g, 25) |
                         Bits(across.b, 19) | Bits(down.r, 13) | Bits(down.g, 6) | Bits(down.b, 0);
    // Only blue may overflow, since red and green are tested before it and would select the T or
    // the H mode.
    return Fitting(Fitting(Overflowing(bits, 43), 59), 51);
}

}  // namespace

// The planar word is the first best, and another replaces it only with a strictly smaller error,
// so ties go to the earlier candidate.
std::uint64_t EncodeColor(const Block& block) {
    std::uint64_t best = Planar(block);
    Block decoded;
    engine::blocks::DecodeColor(best, decoded);
    int least = ColorError(decoded, block);
    std::vector<std::uint64_t> candidates = TwoColorCandidates(block);
    for (const bool flipped : {false, true}) {
        for (const std::uint64_t candidate : HalvedCandidates(block, flipped))
            candidates.push_back(candidate);
    }
    for (const std::uint64_t candidate : candidates) {
        engine::blocks::DecodeColor(candidate, decoded);
        if (const int error = ColorError(decoded, block); error < least) {
            least = error;
            best = candidate;
        }
    }
    return best;
}

// Finds a base, a multiplier and a table of eight modifiers, so that base + modifier * multiplier
// comes close to each texel's opacity.
std::uint64_t EncodeAlpha(const Block& block) {
    const auto [low, high] = std::ranges::minmax(block, {}, [](Texel texel) { return texel.a; });
    // Table 13 has a modifier of 0, at index 4.
    std::uint64_t best = Bits(low.a, 56) | Bits(1, 52) | Bits(13, 48);
    // Sixteen indices of three bits fill the word from bit 47 down to bit 0. With a modifier of 0
    // everywhere, each texel decodes to the base, which is exact for a block of one opacity.
    for (int i = 0; i < 16; ++i) best |= Bits(4, 45 - 3 * i);
    if (low.a == high.a) return best;

    int least = worst;
    for (int table = 0; table < 16; ++table) {
        const auto& modifiers = engine::blocks::alphaTables[table];
        // Entries 7 and 3 are the highest and the lowest modifier of a table. If they are 29 apart
        // and the opacities 100, (100 + 14) / 29 gives 3, and the multipliers 2, 3 and 4 are
        // tried. The lower limit of 1 keeps the modifiers from vanishing.
        const int span = modifiers[7] - modifiers[3];
        const int guess = std::clamp((high.a - low.a + span / 2) / span, 1, 15);
        for (int multiplier = std::max(guess - 1, 1); multiplier <= std::min(guess + 1, 15); ++multiplier) {
            // This base centres the reach of the modifiers on the middle of the opacities. Two
            // steps either side make up for rounding and for texels that are not spread evenly.
            const int middle = (low.a + high.a - (modifiers[7] + modifiers[3]) * multiplier) / 2;
            for (int base = std::max(middle - 2, 0); base <= std::min(middle + 2, 255); ++base) {
                std::uint64_t bits = Bits(base, 56) | Bits(multiplier, 52) | Bits(table, 48);
                int error = 0;
                // Stops once the error is no better than the least so far; the incomplete word is
                // then dropped by the test after the loop.
                for (int i = 0; i < 16 && error < least; ++i) {
                    // Texels are taken down the columns: i = 6 is x = 1, y = 2, which is element 9
                    // of the block.
                    const int wanted = block[static_cast<std::size_t>((i % 4) * 4 + i / 4)].a;
                    int nearest = worst;
                    int chosen = 0;
                    for (int index = 0; index < 8; ++index) {
                        const int miss =
                            Square(std::clamp(base + modifiers[index] * multiplier, 0, 255) - wanted);
                        if (miss < nearest) {
                            nearest = miss;
                            chosen = index;
                        }
                    }
                    error += nearest;
                    bits |= Bits(chosen, 45 - 3 * i);
                }
                if (error < least) {
                    least = error;
                    best = bits;
                }
            }
        }
    }
    return best;
}

}  // namespace bake
