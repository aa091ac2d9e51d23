#pragma once

#include <memory>
#include <vector>

namespace engine {

/// What a module keeps for a whole run: the physics world, the mixer, the preferences.
/// Its hooks are listed in the order of a frame. Services take their turns in the order they were added.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void OnFrameBegin() {}
    virtual void OnInput() {}
    /// After the components' own `OnPhysicsStep`, every `Clock::physicsStep` of game time.
    virtual void OnPhysicsStep() {}
    virtual void OnAnimate() {}
    /// After destruction: the scene now stands as it will be drawn.
    virtual void OnFrameEnd() {}

    /// The old scene is gone, and no callback of the new one has run yet.
    virtual void OnSceneChange() {}
    /// The program goes to the background, from which it may never return.
    virtual void OnBackground() {}
};

/// Owns the services and finds them by type. They are destroyed in reverse order.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    template <class S, class... Args>
    S& Add(Args&&... args) {
        auto service = std::make_unique<S>(std::forward<Args>(args)...);
        S& added = *service;
        entries.push_back({&identity<S>, std::move(service)});
        return added;
    }

    /// Raises a `Fault` if no such service was added.
    template <class S>
    S& Use() const {
        return static_cast<S&>(Find(&identity<S>));
    }

    void Tell(void (Service::*hook)()) const;

private:
    struct Entry {
        const void* identity;
        std::unique_ptr<Service> service;
    };

    /// Its address stands for the type.
    template <class S>
    static constexpr char identity = 0;

    Service& Find(const void* wanted) const;

    std::vector<Entry> entries;
};

}  // namespace engine
