#pragma once

#include <array>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/inner/Figure.h"
#include "engine/physics/inner/Geometry.h"
#include "engine/physics/inner/Meetings.h"
#include "engine/world/SceneObject.h"

namespace engine::physics {

/// Which colliders a search takes notice of.
struct Filter {
    LayerMask solids;
    LayerMask volumes;
    const Collider* exceptCollider = nullptr;
    bool exceptSimulated = false;  ///< Pass over the parts of bodies that are not kinematic.
};

/// Finds colliders by place. Each layer has its own trees, and a collider that has moved is only looked at
/// again when its layer is next searched.
class ColliderIndex {
public:
    using Visitor = FunctionRef<void(Proxy&)>;

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    void MarkReshaped(const Proxy& proxy);

    /// Brings `layers` up to date, and appends those of their colliders that changed since the last call.
    void TakeChanged(LayerMask layers, std::vector<Proxy*>& changed);

    /// The same for colliders on bones, but only of the figures that have company which they meet.
    void TakeChangedOnBones(const Meetings& meetings, std::vector<Proxy*>& changed);

    /// All whose boxes touch `region`, and some that are only near it.
    void ForEachIn(const Bounds& region, const Filter& filter, Visitor visit);

    // The functions of Geometry.h, for the nearest of all colliders.
    std::optional<Hit> Nearest(const Probe& probe, float reach, const Filter& filter);
    std::optional<Hit> Sweep(const Probe& probe, Course course, float skin, const Filter& filter);
    std::optional<Hit> Pierce(Vec3 origin, Course course, const Filter& filter);

    Forms forms;

private:
    struct Shelf {
        btDbvt tree;
        int balancedAt = 0;  ///< Its number of leaves then.
        std::vector<Proxy*> stale;
        std::vector<Proxy*> changed;
        std::vector<Figure> figures;  ///< Their members are in none of the above.
    };
    using Shelves = std::array<Shelf, SceneObject::layerCount>;

    Shelf& ShelfOf(const Proxy& proxy);
    Figure& FigureOf(const Proxy& proxy);
    void Refresh(Shelf& shelf);
    void Refresh(Figure& figure);
    void TakeChanged(Figure& figure, const Filter& company, std::vector<Proxy*>& changed);
    void Search(const Filter& filter, const auto& reaches, Visitor visit);

    Shelves solids;
    Shelves volumes;
};

}  // namespace engine::physics
