/*
 * Finds fields and operations by name, first in a class's own table and then up its chain of
 * bases. Each step up passes the address through `toBase`, as a base's entries expect a pointer to
 * the base part. `Read` writes content through `Enter` one entry at a time, while `Hash` visits
 * every field for reading.
 */
#include "engine/world/TypeInfo.h"

#include <algorithm>

#include "engine/base/Node.h"
#include "engine/base/Text.h"

namespace engine {

bool TypeInfo::HasField(std::string_view name) const {
    // A class's own entries come first here and in the other lookups, so they hide a base's entry
    // of the same name.
    return std::ranges::find(fields, name, &FieldInfo::name) != fields.end() ||
           (base && base->HasField(name));
}

const TypeInfo::OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations, name, &OperationInfo::name);
    if (found != operations.end()) return &*found;
    return base ? base->FindOperation(name) : nullptr;
}

void TypeInfo::Invoke(void* owner, std::string_view name, std::span<const Node> arguments,
                      const Reader& reader) const {
    const auto found = std::ranges::find(operations, name, &OperationInfo::name);
    if (found == operations.end()) {
        // The whole chain is searched before stepping up, so that the message suggests names from
        // the class that was asked, not just from its last base. Past this check `base` cannot be
        // null.
        if (!FindOperation(name))
            throw Fault("unknown operation '{}'; {}", name, Suggest(name, OperationNames()));
        return base->Invoke(toBase(owner), name, arguments, reader);
    }
    // Must match exactly, because `Type::Call` takes one node per parameter without looking for
    // the end.
    if (arguments.size() != found->arity) {
        throw Fault("'{}' takes {} argument(s), not {}", name, found->arity, arguments.size());
    }
    found->invoke(owner, arguments, reader);
}

void TypeInfo::Read(void* address, const Node& node, const Reader& reader) const {
    for (const Node& entry : node.Entries()) {
        entry.Blame([&] {
            // Fields that the node does not mention keep their values.
            Enter(address, entry.key, Access::write, [&](Place field) { field.Read(entry, reader); });
        });
    }
}

void TypeInfo::Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const {
    const auto found = std::ranges::find(fields, step, &FieldInfo::name);
    if (found != fields.end()) return found->reach(address, access, visit);
    // As in `Invoke`, a name that passes this check but is not in the own table must belong to a
    // base.
    if (!HasField(step)) throw Fault("unknown field '{}'; {}", step, Suggest(step, FieldNames()));
    base->Enter(toBase(address), step, access, visit);
}

void TypeInfo::Hash(void* address, Hasher& hasher) const {
    // Base fields go first, then the own ones as declared, so reordering a `Describe` can change
    // the hash. Reading with `Access::read` keeps setters from being called.
    if (base) base->Hash(toBase(address), hasher);
    for (const FieldInfo& field : fields)
        field.reach(address, Access::read, [&](Place place) { place.Hash(hasher); });
}

std::vector<std::string_view> TypeInfo::FieldNames() const {
    std::vector<std::string_view> names = base ? base->FieldNames() : std::vector<std::string_view>();
    for (const FieldInfo& field : fields) names.push_back(field.name);
    return names;
}

std::vector<std::string_view> TypeInfo::OperationNames() const {
    std::vector<std::string_view> names = base ? base->OperationNames() : std::vector<std::string_view>();
    for (const OperationInfo& operation : operations) names.push_back(operation.name);
    return names;
}

}  // namespace engine
