/*
 * Sorts a flat list's batches so that alike ones lie side by side, then copies their triangles out
 * in that order. Patches only point into `flat`, which must stay unchanged and be another list
 * than `regrouped`.
 */
#include "engine/renderer/Regroup.h"

#include <algorithm>

namespace engine {
namespace {

struct Patch {
    const DrawList::Batch* batch;
    std::span<const DrawVertex> corners;
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    // Strict, so patches that only share an edge may pass each other. A batch without corners
    // keeps its inverted box and overlaps nothing.
    bool Overlaps(const Patch& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }
    bool DrawsLike(const Patch& other) const {
        return batch->texture == other.batch->texture && batch->clip == other.batch->clip;
    }
};

Patch PatchOf(const DrawList& list, const DrawList::Batch& batch) {
    Patch patch{&batch,
                std::span(list.Vertices())
                    .subspan(static_cast<std::size_t>(batch.first), static_cast<std::size_t>(batch.count))};
    for (const DrawVertex& corner : patch.corners) {
        patch.min = glm::min(patch.min, Vec2(corner.position));
        patch.max = glm::max(patch.max, Vec2(corner.position));
    }
    return patch;
}

}  // namespace

void Regroup(const DrawList& flat, DrawList& regrouped) {
    std::vector<Patch> order;
    for (const DrawList::Batch& batch : flat.Batches()) {
        const Patch patch = PatchOf(flat, batch);
        const auto stop = std::find_if(order.rbegin(), order.rend(), [&](const Patch& earlier) {
            return earlier.DrawsLike(patch) || earlier.Overlaps(patch);
        });
        // `base()` is the place just after `stop`. With A, B drawn and C like A but clear of B,
        // the order becomes A, C, B; if C overlaps B, it goes last.
        order.insert(stop != order.rend() && stop->DrawsLike(patch) ? stop.base() : order.end(), patch);
    }
    regrouped.Clear();
    for (const Patch& patch : order) {
        regrouped.SetClip(patch.batch->clip);
        regrouped.AddTriangles(patch.batch->texture, patch.corners);
    }
}

}  // namespace engine
