/*
 * Builds, once per class, the table of named fields and operations through which content and
 * scripts reach C++ members. `TypeOf` constructs a `Type<T>`, whose constructor runs
 * `T::Describe`; the macros used there turn members into template arguments, so the table can hold
 * plain functions without captures. A field hands a visitor a `Place` to read or write, and an
 * operation first reads its arguments out of nodes. `CodecOf` picks the codec for a type, which
 * for most described classes is the table itself.
 */
#pragma once

#include <tuple>

#include "engine/world/Codecs.h"

// A class declares once, in its source file, what scenes, clips and scripts may reach:
//
//     void Hazard::Describe(Type<Hazard>& type) {
//         type.FIELD(damage).FIELD(interval);
//         type.PROPERTY(volume, Volume, SetVolume);  // a field behind a getter and a setter
//         type.OPERATION(Strike);
//     }

#define DESCRIBED_MEMBER(name) &std::remove_reference_t<decltype(type)>::Owner::name
// The name serves both as the member pointer and, through `#name`, as the text that content looks
// up. The macros need the parameter of `Describe` to be called `type`.
#define FIELD(name) Field<DESCRIBED_MEMBER(name)>(#name)
#define PROPERTY(name, getter, setter) Property<DESCRIBED_MEMBER(getter), DESCRIBED_MEMBER(setter)>(#name)
#define READ_ONLY(name, getter) Property<DESCRIBED_MEMBER(getter), nullptr>(#name)
// An overloaded method cannot be named here, since an `auto` template parameter cannot tell which
// overload is meant.
#define OPERATION(name) Operation<DESCRIBED_MEMBER(name)>(#name)

namespace engine {

template <Described T>
const TypeInfo& TypeOf() {
    // Built on first use. A `Describe` must not ask for `TypeOf` of its own class, whose
    // construction is then still under way.
    static const Type<T> type;
    return type;
}

template <class T>
const Codec& CodecOf() {
    // The order matters: a `SelfReading` class falls through to `CodecFor` even if it is
    // described.
    if constexpr (Plain<T>) {
        return PlainCodec<T>();
    } else if constexpr (Described<T> && !SelfReading<T>) {
        return TypeOf<T>();
    } else {
        static const CodecFor<T> codec;
        return codec;
    }
}

/// The `T` that a piece of content spells. Raises a `ContentError` if it spells none.
template <class T>
T ReadAs(const Node& node, const Reader& reader = {}) {
    // Starts from the defaults, which a described type keeps for the fields that the node leaves
    // out.
    T value{};
    PlaceOf(value).Read(node, reader);
    return value;
}

namespace detail {

// Only named inside `decltype`, so it needs no body. Parameters lose their const and references to
// become storage: `(const std::string&, float)` gives `tuple<std::string, float>`.
template <class Owner, class Result, class... Parameters>
std::tuple<std::remove_cvref_t<Parameters>...> ParametersOf(Result (Owner::*)(Parameters...));
template <class Owner, class Result, class... Parameters>
std::tuple<std::remove_cvref_t<Parameters>...> ParametersOf(Result (Owner::*)(Parameters...) const);

}  // namespace detail

template <class T>
class Type final : public TypeInfo {
public:
    using Owner = T;

    Type() { T::Describe(*this); }

    /// Takes over the fields and operations of a described base class.
    template <class Base>
    Type& Extends() {
        base = &TypeOf<Base>();
        // Goes by way of `T*`, because the base part may lie at another address than the whole
        // object. A null owner stays null.
        toBase = [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); };
        return *this;
    }

    template <auto member>
    Type& Field(std::string_view name) {
        // The visitor gets the member itself, not a copy, so the kind of access makes no
        // difference.
        fields.push_back({name, [](void* owner, Access /*access*/, PlaceVisitor visit) {
                              visit(PlaceOf(static_cast<T*>(owner)->*member));
                          }});
        return *this;
    }

    template <auto getter, auto setter>
    Type& Property(std::string_view name) {
        fields.push_back({name, &ReachProperty<getter, setter>});
        return *this;
    }

    template <auto method>
    Type& Operation(std::string_view name) {
        using Parameters = decltype(detail::ParametersOf(method));
        // The arity is stored so that `TypeInfo::Invoke` can check the count before `Call` walks
        // the arguments.
        operations.push_back({name, std::tuple_size_v<Parameters>, &Call<method, Parameters>});
        return *this;
    }

private:
    template <auto getter, auto setter>
    static void ReachProperty(void* owner, Access access, PlaceVisitor visit) {
        T& self = *static_cast<T*>(owner);
        // The visitor works on a copy, which goes back through the setter as a whole: if only the
        // x of a position is changed, the setter still receives all three parts.
        auto copy = (self.*getter)();
        visit(PlaceOf(copy));
        if (access == Access::read) return;
        // `READ_ONLY` passes `nullptr` as the setter. The visitor has then changed only the copy,
        // so the object is untouched when this raises.
        if constexpr (std::is_null_pointer_v<decltype(setter)>) {
            throw Fault("this field can only be read");
        } else {
            (self.*setter)(std::move(copy));
        }
    }

    template <auto method, class Parameters>
    static void Call(void* owner, std::span<const Node> arguments, const Reader& reader) {
        Parameters parameters;
        std::apply(
            [&](auto&... parameter) {
                // Unused when the method takes no parameters and the fold below is empty.
                // Otherwise the fold reads one node per parameter, from left to right.
                [[maybe_unused]] auto argument = arguments.begin();
                (PlaceOf(parameter).Read(*argument++, reader), ...);
                // With a null owner the arguments are still read, and so checked, but nothing is
                // called.
                if (owner) (static_cast<T*>(owner)->*method)(std::move(parameter)...);
            },
            parameters);
    }
};

}  // namespace engine
