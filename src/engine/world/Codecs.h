/*
 * Gives each type that content can hold a codec, which reads it from a node, shows it as a value,
 * steps into its parts and hashes it. The compiler picks the codec by specialisation and concept.
 * PlaceOf pairs an address with the codec of its type, and the containers hand their elements on
 * through it, so that nested types need no code of their own.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/base/List.h"
#include "engine/base/Node.h"
#include "engine/world/EnumNames.h"
#include "engine/world/SceneObject.h"
#include "engine/world/TypeInfo.h"

// The types that a field or an operation's parameter may have:
//   bool, int, float, std::string, Vec2, Vec3, Vec4 (Color), scoped enumerations
//   Ref<SceneObject> and Ref<some component>, written as an object's name
//   List<T>, std::optional<T> and NameMap<T> of any of these
//   Node, which keeps what is written for reading later
//   any class with a `Describe`, written as a map
//   any class with `void Read(const Node&, const Reader&)`, and optionally `Value ToValue() const`
// Other modules add theirs by specialising `CodecFor`.

namespace engine {

// The transparent comparison lets find take a string_view without building a string.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

// There is no general definition, so a type without a specialisation fails to compile instead of
// being skipped in silence.
template <class T>
class CodecFor;

template <class T>
const Codec& CodecOf();

// The place only points at the value and must not outlive it.
template <class T>
Place PlaceOf(T& value) {
    return {&value, &CodecOf<T>()};
}

// Keep this in step with the instantiations at the end of Codecs.cpp: a type added here alone
// compiles but does not link.
template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

// Only Read is asked for. ToValue is looked for separately, in the codec's Get.
template <class T>
concept SelfReading = requires(T value, const Node& node, const Reader& reader) {
    value.Read(node, reader);
};

/// Instantiated once, in Codecs.cpp.
template <Plain T>
const Codec& PlainCodec();

namespace detail {
// The names are indexed by the enumeration's value, and an empty one stands for a value that
// content cannot write.
int ReadEnum(const Node& node, std::span<const std::string_view> names);
Value ShowEnum(int value, std::span<const std::string_view> names);
/// The index that `step` spells; none for "size", which is visited here.
std::optional<int> EnterList(std::size_t size, std::string_view step, Access access, PlaceVisitor visit);
}  // namespace detail

template <class T>
requires std::is_enum_v<T>
class CodecFor<T> final : public Codec {
    void Read(void* address, const Node& node, const Reader& /*reader*/) const override {
        *static_cast<T*>(address) = static_cast<T>(detail::ReadEnum(node, enumNames<T>));
    }
    Value Get(const void* address) const override {
        return detail::ShowEnum(static_cast<int>(*static_cast<const T*>(address)), enumNames<T>);
    }
};

template <SelfReading T>
class CodecFor<T> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override {
        // This reads over the object as it stands, so what its Read does not touch keeps its
        // former value.
        static_cast<T*>(address)->Read(node, reader);
    }
    Value Get([[maybe_unused]] const void* address) const override {
        if constexpr (requires(const T value) { value.ToValue(); }) {
            return static_cast<const T*>(address)->ToValue();
        } else {
            // A class without ToValue shows as an empty value.
            return {};
        }
    }
};

template <>
class CodecFor<Node> final : public Codec {
    // Nothing is checked here, so a mistake inside the node shows only when the kept copy is read.
    void Read(void* address, const Node& node, const Reader& /*reader*/) const override {
        *static_cast<Node*>(address) = node;
    }
};

template <class T>
class CodecFor<Ref<T>> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override {
        Ref<T>& ref = *static_cast<Ref<T>*>(address);
        if (node.IsNone()) {
            ref = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            ref = reader.FindObject(node);
        } else {
            // The name leads to an object, on which the component is then looked for. An object
            // without it is an error, not an empty reference.
            ref = reader.FindObject(node).Find<T>();
            if (!ref) node.Fail("\"{}\" lacks the component that '{}' refers to", node.text, node.key);
        }
    }
    Value Get(const void* address) const override {
        const Ref<T>& ref = *static_cast<const Ref<T>*>(address);
        // A reference to a component also shows the name of its object, which is the form that
        // Read takes.
        return ref ? Value(ref->Name()) : Value();
    }
    // The step goes on to what the reference points at, so a path can cross from one object to
    // another.
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override {
        (*static_cast<Ref<T>*>(address))->Enter(step, access, visit);
    }
};

template <class T>
class CodecFor<List<T>> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override {
        // The elements go into a fresh list, which replaces the old one only after the last has
        // been read. An exception on the way leaves the field as it was.
        List<T> list;
        // Each place is used up before the next element is added, so growth of the list cannot
        // leave it pointing at old memory.
        for (const Node& element : node.Elements()) PlaceOf(list.emplace_back()).Read(element, reader);
        *static_cast<List<T>*>(address) = std::move(list);
    }
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override {
        List<T>& list = *static_cast<List<T>*>(address);
        // There is no index after "size", which EnterList has already visited.
        if (const auto index = detail::EnterList(list.size(), step, access, visit))
            visit(PlaceOf(list[*index]));
    }
    void Hash(void* address, Hasher& hasher) const override {
        for (T& element : *static_cast<List<T>*>(address)) PlaceOf(element).Hash(hasher);
    }
};

template <class T>
class CodecFor<NameMap<T>> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override {
        NameMap<T>& map = *static_cast<NameMap<T>*>(address);
        // Unlike a list, the map is added to: a map holding a and b, read from content that names
        // only b, keeps a as it was.
        for (const Node& entry : node.Entries()) PlaceOf(map[entry.key]).Read(entry, reader);
    }
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override {
        NameMap<T>& map = *static_cast<NameMap<T>*>(address);
        const auto found = map.find(step);
        // Indexing the map here would create an entry for a mistyped name.
        if (found == map.end()) return Codec::Enter(address, step, access, visit);
        visit(PlaceOf(found->second));
    }
    void Hash(void* address, Hasher& hasher) const override {
        for (auto& [name, value] : *static_cast<NameMap<T>*>(address)) PlaceOf(value).Hash(hasher);
    }
};

template <class T>
class CodecFor<std::optional<T>> final : public Codec {
    static std::optional<T>& Optional(void* address) { return *static_cast<std::optional<T>*>(address); }

    void Read(void* address, const Node& node, const Reader& reader) const override {
        if (node.IsNone()) return Optional(address).reset();
        // The emplace starts from a new T, so nothing of an earlier value shows through where the
        // content is silent.
        PlaceOf(Optional(address).emplace()).Read(node, reader);
    }
    Value Get(const void* address) const override {
        const auto& optional = *static_cast<const std::optional<T>*>(address);
        return optional ? CodecOf<T>().Get(&*optional) : Value();
    }
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override {
        std::optional<T>& optional = Optional(address);
        // This must not return, as the next line looks inside the optional.
        if (!optional) RaiseEmptyReference();
        // Steps go straight to the value inside, so a path does not mention the optional.
        CodecOf<T>().Enter(&*optional, step, access, visit);
    }
    void Hash(void* address, Hasher& hasher) const override {
        if (std::optional<T>& optional = Optional(address)) PlaceOf(*optional).Hash(hasher);
    }
};

}  // namespace engine
