#pragma once

#include "bake/frame/Cache.h"
#include "engine/assets/ContentFolder.h"

namespace bake {

/// A folder of sources and the folder that it is baked into.
struct Tree {
    Path source;
    Path output;
    std::string shownAs;  ///< What errors call `source`.
};

/// The files of one tree during a bake. Jobs share it: only `Publish` changes what they read.
class Workshop {
public:
    struct Source {
        std::string bytes;
        std::string checksum;
    };

    /// What is not in this tree is looked for in `fallback`, if there is one.
    Workshop(Tree folders, const Workshop* fallback, const Path& cacheFolder);

    /// This tree's own.
    const std::map<std::string, Source>& Sources() const { return sources; }
    const std::map<std::string, std::string>& Published() const { return published; }

    const Source* FindSource(const std::string& file) const;
    std::vector<std::string> ListSources(const std::string& folder) const;
    std::string NameForErrors(const std::string& file) const;
    std::vector<ContentFolder> BakedContent() const;

    std::string ChecksumOf(const Input& input) const;
    /// Of all that is published, here and behind.
    std::string ChecksumOfBaked() const;
    bool InputsAreSame(const Record& record) const;
    bool OutputsAreWhole(const Record& record) const;

    Record LoadRecord(const std::string& job) const;
    void SaveRecord(const std::string& job, const Record& record) const;
    void WriteOutput(const std::string& file, std::string_view bytes) const;

    /// Shows a finished job's outputs to the later stages.
    void Publish(const Record& record);
    /// Removes all but the published outputs and the records of `jobs`, and writes the manifest.
    void Finish(const std::vector<std::string>& jobs) const;

    const Cache cache;

private:
    Path RecordPath(const std::string& job) const;

    Tree tree;
    const Workshop* behind;
    FolderLock lock;
    std::map<std::string, Source> sources;
    std::map<std::string, std::string> published;
};

}  // namespace bake
