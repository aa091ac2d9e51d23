#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/world/Component.h"
#include "engine/world/TypeInfo.h"

namespace engine {

/// A kind of component that content can name.
struct ComponentClass {
    std::string_view name;
    const TypeInfo* type;
    std::unique_ptr<Component> (*make)();
    bool (*includes)(const Component& component);  ///< True for derived classes too.
    Component* (*instance)();                      ///< Reads its static `instance`; null if it has none.
};

template <Described T>
const TypeInfo& TypeOf();

/// `classes.COMPONENT(Button)` makes a component known by its own name. The caller includes Reflect.h.
#define COMPONENT(name) Add<name>(#name)

class ComponentClasses {
public:
    template <class T>
    ComponentClasses& Add(std::string_view name) {
        classes[name] = {
            .name = name,
            .type = &TypeOf<T>(),
            .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            .includes =
                [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
            .instance = InstanceReader<T>(),
        };
        return *this;
    }

    const ComponentClass* Find(std::string_view name) const;

    /// Raises a `Fault` that suggests the nearest name.
    const ComponentClass& At(std::string_view name) const;

private:
    template <class T>
    static decltype(ComponentClass::instance) InstanceReader() {
        if constexpr (requires { T::instance.Get(); }) {
            return []() -> Component* { return T::instance.Get(); };
        } else {
            return nullptr;
        }
    }

    std::map<std::string_view, ComponentClass> classes;
};

}  // namespace engine
