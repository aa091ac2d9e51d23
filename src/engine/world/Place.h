#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/FunctionRef.h"
#include "engine/base/Math.h"

namespace engine {

class Codec;
class Hasher;
class SceneObject;
class World;
struct Node;

/// What a field holds, seen from outside. Enumerations, references and assets show as their names.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4>;

/// As a script would write it, without quotes around text.
std::string ToText(const Value& value);

/// What the names and addresses in a piece of content are looked up in.
struct Reader {
    World* world = nullptr;
    SceneObject* owner = nullptr;  ///< The object that the content was written on.
    bool checking = false;         ///< Baking: also make the checks that a running game has no time for.

    /// `.` is the owner, `..` its parent, and `./A/B` or `../A` go on from there. Any other text is the end
    /// of an object's path, and the match nearest to the owner wins. Fails on no match or a tie.
    SceneObject& FindObject(const Node& name) const;
};

enum class Access : std::uint8_t { read, write };

struct Place;
using PlaceVisitor = FunctionRef<void(Place)>;

/// A value of any reflected type, where it lies. Places are lent to a visitor and must not be kept: the
/// place of a property is a copy, which is handed to its setter afterwards under `Access::write`.
struct Place {
    void* address;
    const Codec* codec;

    Value Get() const;
    void Set(const Value& value) const;
    void Read(const Node& node, const Reader& reader) const;
    void Hash(Hasher& hasher) const;

    /// Goes down through fields, references, list indices ("2") and "size". A bad step raises a `Fault`.
    void Follow(std::span<const std::string> steps, Access access, PlaceVisitor visit) const;
};

/// How the values of one C++ type are read, shown and entered. What a type cannot do raises a `Fault`.
class Codec {
public:
    Codec() = default;
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    virtual ~Codec() = default;

    virtual void Read(void* address, const Node& node, const Reader& reader) const = 0;
    virtual Value Get(const void* address) const;
    virtual void Set(void* address, const Value& value) const;
    virtual void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const;
    virtual void Hash(void* address, Hasher& hasher) const;
};

}  // namespace engine
