#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

[[noreturn]] void RaiseEmptyReference();

/// Something that a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A reference that reads as none once its target is destroyed. Using an empty one raises a `Fault`.
/// Objects are only ever destroyed between callbacks, so a plain `T&` is safe within one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), alive(pointer ? pointer->Referable::alive : nullptr) {}
    Ref(T& reference) : Ref(&reference) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* pointer = Get();
        if (!pointer) RaiseEmptyReference();
        return *pointer;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace engine
