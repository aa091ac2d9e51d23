#pragma once

#include <gmock/gmock.h>

#include "bake/frame/Bake.h"

namespace bake {

/// A game's content and its test content in a temporary folder, to be written and baked.
struct Project {
    using Lines = std::vector<std::string>;

    explicit Project(std::span<const Step> steps) {
        options.trees = {{In("content"), In("baked"), "content"}, {In("tests"), In("baked-tests"), "tests"}};
        options.steps = steps;
        options.onProgress = [this](const std::string& job, std::size_t, std::size_t) {
            begun.push_back(job);
        };
    }

    Path In(const std::string& file) const { return folder.Location() / file; }
    void Write(const std::string& file, std::string_view bytes) const { WriteFile(In(file), bytes); }
    std::string Read(const std::string& file) const { return ReadFile(In(file)).value_or("(none)"); }

    /// Returns the mistakes.
    Lines Bake() {
        begun.clear();
        return bake::Bake(options);
    }

    /// Returns the jobs that were not up to date, sorted.
    Lines BakeWell() {
        EXPECT_EQ(Bake(), Lines());
        std::ranges::sort(begun);
        return begun;
    }

    TemporaryFolder folder;
    BakeOptions options;
    Lines begun;
};

}  // namespace bake
