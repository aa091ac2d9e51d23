#pragma once

#include <map>

#include "engine/physics/inner/ColliderIndex.h"
#include "engine/physics/inner/Meetings.h"

namespace engine::physics {

/// Keeps track of what overlaps which trigger volume, by testing only the colliders that changed.
class Triggers {
public:
    Triggers(ColliderIndex& index, const Meetings& layers) : colliders(index), meetings(layers) {}

    /// `changed` holds no collider twice. Calls the listeners, which may do anything.
    void Step(std::span<Proxy* const> changed);

    /// Ends its overlaps without a word: all, or those that its layer and kind no longer allow.
    void Forget(const Proxy& proxy);
    void ForgetStrangers(const Proxy& proxy);

private:
    using Key = std::pair<long long, long long>;

    struct Overlap {
        Proxy* volume;
        Proxy* visitor;
        long long enteredStep;
        long long seenStep;
        bool passing;  ///< It was crossed between two steps, and is behind by now.
    };

    bool Concern(const Proxy& a, const Proxy& b) const;
    void Test(Proxy& proxy);
    void Tell(const Key& key);

    ColliderIndex& colliders;
    const Meetings& meetings;
    std::map<Key, Overlap> overlaps;
    std::vector<Key> telling;
    long long step = 0;
};

}  // namespace engine::physics
