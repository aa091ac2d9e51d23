/*
 * Looks component classes up by name in the map that `Add` fills: `Find` answers null for an
 * unknown name, while `At` raises a `Fault` built from the known names.
 */
#include "engine/world/ComponentClass.h"

#include "engine/base/Errors.h"
#include "engine/base/Text.h"

namespace engine {

const ComponentClass* ComponentClasses::Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

const ComponentClass& ComponentClasses::At(std::string_view name) const {
    if (const ComponentClass* found = Find(name)) return *found;
    std::vector<std::string_view> known;
    known.reserve(classes.size());
    for (const auto& entry : classes) known.push_back(entry.first);
    throw Fault("unknown component '{}'; {}", name, Suggest(name, known));
}

}  // namespace engine
