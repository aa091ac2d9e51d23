/*
 * Fills missing values outward from the sound ones: each round, the latest ring hands its values
 * on to the unfinished places beside it, which become the next ring.
 */
#include "bake/scenery/Flood.h"

namespace bake {

void Flood(std::span<Vec3> values, std::span<const std::uint8_t> sound, const Neighbours& pairs) {
    // Each pair is kept both ways round, as (from, to), if its `to` needs a value.
    Neighbours links;
    for (const auto& [a, b] : pairs) {
        if (!sound[b]) links.emplace_back(a, b);
        if (!sound[a]) links.emplace_back(b, a);
    }
    // Both the search by `from` and the skipping of repeats in the first ring need this order.
    std::ranges::sort(links);

    std::vector<std::uint8_t> done(sound.begin(), sound.end());
    std::vector<std::uint32_t> ring;
    for (const auto& [from, to] : links) {
        if (sound[from] && (ring.empty() || ring.back() != from)) ring.push_back(from);
    }
    while (!ring.empty()) {
        std::map<std::uint32_t, Vec4> sums;
        for (const std::uint32_t from : ring) {
            for (const auto& link :
                 std::ranges::equal_range(links, from, {}, &Neighbours::value_type::first)) {
                if (!done[link.second])
                    sums.emplace(link.second, Vec4(0)).first->second += Vec4(values[from], 1);
            }
        }
        ring.clear();
        for (const auto& [index, sum] : sums) {
            // `w` counts the links, so a pair listed twice weighs double. Writing only after all
            // sums are gathered keeps a ring from feeding on itself.
            values[index] = Vec3(sum) / sum.w;
            done[index] = 1;
            ring.push_back(index);
        }
    }
}

}  // namespace bake
