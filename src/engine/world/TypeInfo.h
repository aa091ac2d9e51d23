#pragma once

#include <vector>

#include "engine/world/Place.h"

namespace engine {

/// The fields and operations that a class declares in its `Describe`. See Reflect.h.
class TypeInfo : public Codec {
public:
    struct FieldInfo {
        std::string_view name;
        void (*reach)(void* owner, Access access, PlaceVisitor visit);
    };

    struct OperationInfo {
        std::string_view name;
        std::size_t arity;
        /// With no owner the arguments are read, and so checked, but nothing is called.
        void (*invoke)(void* owner, std::span<const Node> arguments, const Reader& reader);
    };

    bool HasField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// Raises a `Fault` for an unknown name or wrong arguments. With no owner it only checks.
    void Invoke(void* owner, std::string_view name, std::span<const Node> arguments,
                const Reader& reader) const;

    void Read(void* address, const Node& node, const Reader& reader) const override;
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override;
    void Hash(void* address, Hasher& hasher) const override;

protected:
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* owner) = nullptr;

private:
    std::vector<std::string_view> FieldNames() const;
    std::vector<std::string_view> OperationNames() const;
};

template <class T>
class Type;

/// A class with `static void Describe(Type<T>& type)`.
template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

}  // namespace engine
