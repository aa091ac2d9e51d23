#pragma once

#include <span>

#include "bake/frame/Step.h"
#include "bake/frame/Workshop.h"

namespace bake {

struct BakeOptions {
    std::vector<Tree> trees;  ///< Each may use the ones before it.
    std::span<const Step> steps;
    /// Gives the mistakes in `files`, which are baked and lie in the first of `content`.
    std::function<std::vector<std::string>(const std::vector<ContentFolder>& content,
                                           const std::vector<std::string>& files)>
        check;
    std::string checkVersion;  ///< Content that passed is checked again when this changes.

    /// A job's name is its step's and its file's: "scenery scenes/Menu.yaml". Jobs that these two rule out
    /// keep what they made before. Copying is never ruled out.
    std::string only;
    std::string skip;

    Path cache;  ///< Optional; see `Cache`.
    /// Told of each job that is not up to date as it begins, one call at a time.
    std::function<void(const std::string& job, std::size_t number, std::size_t total)> onProgress;
};

/// Brings the output folders up to date, and returns every mistake found on the way.
std::vector<std::string> Bake(const BakeOptions& options);

}  // namespace bake
