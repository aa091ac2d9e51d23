/*
 * Files each collider by layer, solids apart from trigger volumes: loose ones as leaves of a
 * Bullet tree, those on bones in the Figure of their skeleton. Moving one only marks it stale, and
 * a later search or TakeChanged brings its bounds up to date. It then stays marked as changed
 * until a TakeChanged call hands it over. The queries share Search, which finds candidates by
 * their boxes, and KeepNearer picks among their exact contacts.
 */
#include "engine/physics/inner/ColliderIndex.h"

#include <algorithm>
#include <utility>

#include "engine/physics/RigidBody.h"

namespace engine::physics {
namespace {

/// A collider that moves gets a leaf this much too large, and keeps it until it leaves it.
constexpr float leeway = 0.1F;
/// Below this many leaves Bullet pairs them off by trying all pairs.
constexpr int smallBranch = 8;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

bool Admits(const Filter& filter, const Proxy& proxy) {
    if (filter.exceptSimulated && proxy.body && proxy.body->IsSimulated()) return false;
    return &proxy.collider != filter.exceptCollider;
}

void Descend(const btDbvtNode* node, const auto& reaches, const auto& visit) {
    if (!node || !reaches(node->volume)) return;
    // A leaf keeps its data where a branch keeps its children, so the two must be told apart
    // before either is read.
    if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
    for (const btDbvtNode* child : node->childs) Descend(child, reaches, visit);
}

void KeepNearer(std::optional<Hit>& hit, Proxy& proxy, const std::optional<Contact>& contact) {
    if (contact && (!hit || contact->distance < hit->distance))
        hit = {&proxy.collider, contact->point, contact->normal, contact->distance};
}

}  // namespace

ColliderIndex::Shelf& ColliderIndex::ShelfOf(const Proxy& proxy) {
    return (proxy.trigger ? volumes : solids)[static_cast<std::size_t>(proxy.layer)];
}

// Makes the figure if the skeleton has none on this shelf. The reference holds only until a figure
// is added or erased, since they live in a vector.
Figure& ColliderIndex::FigureOf(const Proxy& proxy) {
    std::vector<Figure>& figures = ShelfOf(proxy).figures;
    const Skeleton* skeleton = &proxy.carrier->GetSkeleton();
    const auto found = std::ranges::find(figures, skeleton, &Figure::skeleton);
    return found != figures.end() ? *found : figures.emplace_back(Figure{skeleton});
}

void ColliderIndex::Add(Proxy& proxy) {
    if (proxy.carrier) FigureOf(proxy).members.push_back(&proxy);
    MarkReshaped(proxy);
    MarkStale(proxy);
}

// Finds the shelf by the proxy's present layer and kind, so it must run before either changes, or
// the old shelf would keep pointers to the proxy.
void ColliderIndex::Remove(Proxy& proxy) {
    Shelf& shelf = ShelfOf(proxy);
    if (proxy.carrier) {
        std::erase(FigureOf(proxy).members, &proxy);
        std::erase_if(shelf.figures, [](const Figure& figure) { return figure.members.empty(); });
    }
    if (proxy.leaf) shelf.tree.remove(std::exchange(proxy.leaf, nullptr));
    if (std::exchange(proxy.stale, false)) std::erase(shelf.stale, &proxy);
    if (std::exchange(proxy.changed, false)) std::erase(shelf.changed, &proxy);
}

void ColliderIndex::MarkStale(Proxy& proxy) {
    // The flag keeps a proxy from being listed twice. One on bones gets the flag alone, as its
    // figure checks each member.
    if (!std::exchange(proxy.stale, true) && !proxy.carrier) ShelfOf(proxy).stale.push_back(&proxy);
}

void ColliderIndex::MarkReshaped(const Proxy& proxy) {
    if (proxy.carrier) FigureOf(proxy).MakeRoomFor(proxy);
}

void ColliderIndex::Refresh(Figure& figure) {
    for (Proxy* member : figure.members) {
        if (!std::exchange(member->stale, false)) continue;
        member->Follow(forms);
        member->changed = true;
    }
}

void ColliderIndex::Refresh(Shelf& shelf) {
    if (shelf.stale.empty()) return;
    for (Proxy* proxy : shelf.stale) {
        proxy->stale = false;
        proxy->Follow(forms);
        if (!std::exchange(proxy->changed, true)) shelf.changed.push_back(proxy);

        btDbvtVolume volume = VolumeOf(proxy->bounds);
        if (!proxy->form) {
            if (proxy->leaf) shelf.tree.remove(std::exchange(proxy->leaf, nullptr));
        } else if (proxy->leaf) {
            // Bullet leaves the tree alone while the old leaf still encloses the new box. A leaf
            // grown by 0.1 on each side thus bears a move of 0.05 at no cost to the tree.
            shelf.tree.update(proxy->leaf, volume, leeway);
        } else {
            proxy->leaf = shelf.tree.insert(volume, proxy);
        }
    }
    shelf.stale.clear();

    // Leaves that arrive in a row make a list of the tree.
    if (shelf.tree.m_leaves > 2 * shelf.balancedAt + smallBranch) {
        // Leaves that are added and refreshed one at a time bring this about at 9, 27 and 63 of
        // them.
        shelf.tree.optimizeTopDown(smallBranch);
        shelf.balancedAt = shelf.tree.m_leaves;
    }
}

void ColliderIndex::TakeChanged(LayerMask layers, std::vector<Proxy*>& changed) {
    layers.ForEach([&](int layer) {
        for (Shelves* shelves : {&solids, &volumes}) {
            Shelf& shelf = (*shelves)[static_cast<std::size_t>(layer)];
            Refresh(shelf);
            for (Proxy* proxy : shelf.changed) changed.emplace_back(proxy)->changed = false;
            shelf.changed.clear();
        }
    });
}

void ColliderIndex::TakeChangedOnBones(const Meetings& meetings, std::vector<Proxy*>& changed) {
    meetings.Sociable().ForEach([&](int layer) {
        const LayerMask met = meetings.Of(layer);
        for (Figure& figure : solids[static_cast<std::size_t>(layer)].figures)
            TakeChanged(figure, {.volumes = met}, changed);
        for (Figure& figure : volumes[static_cast<std::size_t>(layer)].figures)
            TakeChanged(figure, {.solids = met, .volumes = met}, changed);
    });
}

void ColliderIndex::TakeChanged(Figure& figure, const Filter& company, std::vector<Proxy*>& changed) {
    // The search below sets `inCompany` again if it finds anyone. A figure that is passed over
    // keeps its members' flags, so their changes are handed over once it has company.
    const bool wasInCompany = std::exchange(figure.inCompany, false);
    ForEachIn(figure.Around(), company, [&](Proxy& /*other*/) { figure.inCompany = true; });
    // One step more, in which its overlaps end.
    if (!figure.inCompany && !wasInCompany) return;
    Refresh(figure);
    for (Proxy* member : figure.members) {
        if (!wasInCompany) member->testedCenter.reset();
        if (std::exchange(member->changed, false)) changed.push_back(member);
    }
}

// Calls `visit` while it walks the tree and the figures, so `visit` must not add or remove
// colliders.
void ColliderIndex::Search(const Filter& filter, const auto& reaches, Visitor visit) {
    const auto search = [&](Shelves& shelves, int layer) {
        Shelf& shelf = shelves[static_cast<std::size_t>(layer)];
        Refresh(shelf);
        Descend(shelf.tree.m_root, reaches, [&](Proxy& proxy) {
            if (Admits(filter, proxy)) visit(proxy);
        });
        for (Figure& figure : shelf.figures) {
            // One box stands for the whole figure, and its members are brought up to date only if
            // the search reaches it.
            if (!reaches(VolumeOf(figure.Around()))) continue;
            Refresh(figure);
            for (Proxy* member : figure.members) {
                if (member->form && reaches(VolumeOf(member->bounds)) && Admits(filter, *member))
                    visit(*member);
            }
        }
    };
    filter.solids.ForEach([&](int layer) { search(solids, layer); });
    filter.volumes.ForEach([&](int layer) { search(volumes, layer); });
}

void ColliderIndex::ForEachIn(const Bounds& region, const Filter& filter, Visitor visit) {
    const btDbvtVolume wanted = VolumeOf(region);
    Search(
        filter, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, visit);
}

std::optional<Hit> ColliderIndex::Nearest(const Probe& probe, float reach, const Filter& filter) {
    std::optional<Hit> hit;
    ForEachIn(BoundsAround(probe, reach), filter,
              [&](Proxy& proxy) { KeepNearer(hit, proxy, physics::Nearest(probe, reach, proxy)); });
    return hit;
}

std::optional<Hit> ColliderIndex::Sweep(const Probe& probe, Course course, float skin, const Filter& filter) {
    std::optional<Hit> hit;
    ForEachIn(BoundsAround(probe, skin, course.direction * course.length), filter,
              [&](Proxy& proxy) { KeepNearer(hit, proxy, physics::Sweep(probe, course, skin, proxy)); });
    return hit;
}

std::optional<Hit> ColliderIndex::Pierce(Vec3 origin, Course course, const Filter& filter) {
    constexpr float nearlyZero = 1e-20F;
    // Components near 0 become 1e-20, whose inverse is finite. An infinite one, times a distance
    // of 0, would give NaN.
    const Vec3 perMetre = 1.0F / glm::mix(course.direction, Vec3(nearlyZero),
                                          glm::lessThan(glm::abs(course.direction), Vec3(nearlyZero)));

    std::optional<Hit> hit;
    const auto crosses = [&](const btDbvtVolume& volume) {
        // Widened, or a ray along a face of the box would be decided by rounding.
        constexpr float slack = 0.001F;
        const Vec3 low = (FromBullet(volume.Mins()) - slack - origin) * perMetre;
        const Vec3 high = (FromBullet(volume.Maxs()) + slack - origin) * perMetre;
        // A ray from x = 0 along x enters a box from 2 to 4 at about 2 and leaves it at about 4. A
        // negative direction swaps the two faces, which min and max put right.
        const Vec3 enters = glm::min(low, high);
        const Vec3 leaves = glm::max(low, high);
        // The box is crossed if the last entry comes no later than the first exit. The 0 rules out
        // boxes behind the origin, and the nearest hit so far shortens the ray, so that farther
        // branches are skipped.
        return std::max({enters.x, enters.y, enters.z, 0.0F}) <=
               std::min({leaves.x, leaves.y, leaves.z, hit ? hit->distance : course.length});
    };
    Search(filter, crosses,
           [&](Proxy& proxy) { KeepNearer(hit, proxy, physics::Pierce(origin, course, proxy)); });
    return hit;
}

}  // namespace engine::physics
