#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "bake/frame/Job.h"

namespace bake {

/// A stage may read what the stages before it baked.
enum class Stage : std::uint8_t {
    recipes,  ///< The step takes its folder over. Files in folders that no recipe takes are copied.
    derived,  ///< Made from baked files, and there in time for scenes to name.
    levels,   ///< Made from whole scenes, after those were checked.
    lists,    ///< Tell of what all the others baked.
};

/// One kind of work, done once for each YAML file below a source folder.
struct Step {
    std::string_view name;
    Stage stage;
    std::string_view folder;
    void (*run)(Job& job);               ///< Runs beside other jobs. Raises a `Fault` for a mistake.
    std::vector<std::string_view> code;  ///< Keys of `codeHashes`: a change in one redoes the step.
};

/// A checksum of each folder in tools/bake and src/engine, such as "tools/bake/models". The build writes it.
extern const std::map<std::string_view, std::string_view> codeHashes;

}  // namespace bake
