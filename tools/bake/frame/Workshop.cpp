/*
 * Holds one tree's sources in memory along with the checksums of what was baked from them, and
 * turns to the trees behind for what it lacks. Sources are read once, at the start, so all jobs
 * see the same bytes. Outputs and records reach the disk as jobs end, but lookups know an output
 * only after Publish. Finish has to come last, because it deletes files that were neither
 * published nor named to it.
 */
#include "bake/frame/Workshop.h"

#include <set>

#include "engine/base/Hash.h"

namespace bake {
namespace {

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    // A missing folder counts as empty, where the iterator would throw.
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

std::string ChecksumOfFile(const Path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? Checksum(*bytes) : std::string(absent);
}

}  // namespace

// The output folder is locked before the sources are read, so a bake that had to wait sees them as
// they are when its turn comes.
Workshop::Workshop(Tree folders, const Workshop* fallback, const Path& cacheFolder)
    : cache(cacheFolder), tree(std::move(folders)), behind(fallback), lock(tree.output) {
    for (const Path& path : FilesBelow(tree.source)) {
        if (path.filename().string().starts_with('.')) continue;
        const std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) throw FatalError("cannot read {}", path.string());
        sources[path.lexically_relative(tree.source)] = {*bytes, Checksum(*bytes)};
    }
}

const Workshop::Source* Workshop::FindSource(const std::string& file) const {
    // A tree's own file hides one of the same name further back.
    if (const auto found = sources.find(file); found != sources.end()) return &found->second;
    return behind ? behind->FindSource(file) : nullptr;
}

std::vector<std::string> Workshop::ListSources(const std::string& folder) const {
    // A file that several trees have is listed once.
    std::set<std::string> files;
    for (const Workshop* each = this; each; each = each->behind) {
        for (const auto& [file, source] : each->sources) {
            if (file.starts_with(folder + "/")) files.insert(file);
        }
    }
    return {files.begin(), files.end()};
}

std::string Workshop::NameForErrors(const std::string& file) const {
    // A file that no tree has is shown under this tree's name, where the search began.
    if (!sources.contains(file) && FindSource(file)) return behind->NameForErrors(file);
    return Path(tree.shownAs) / file;
}

std::vector<ContentFolder> Workshop::BakedContent() const {
    std::vector<ContentFolder> folders;
    for (const Workshop* each = this; each; each = each->behind)
        folders.push_back(ContentFolder::Listed(each->tree.output, each->published, each->tree.shownAs));
    return folders;
}

std::string Workshop::ChecksumOf(const Input& input) const {
    switch (input.kind) {
        case Input::Kind::source:
            if (const Source* source = FindSource(input.name)) return source->checksum;
            break;
        case Input::Kind::listing:
            // Covers the names alone. A change inside a listed file counts only for a job that
            // also read it.
            return Checksum(fmt::format("{}", fmt::join(ListSources(input.name), "\n")));
        case Input::Kind::baked:
            if (const auto found = published.find(input.name); found != published.end()) return found->second;
            if (behind) return behind->ChecksumOf(input);
            break;
        case Input::Kind::system: return ChecksumOfFile(input.name);
    }
    return std::string(absent);
}

std::string Workshop::ChecksumOfBaked() const {
    Hasher hasher;
    // Names are added along with the checksums, so renaming a file changes the result even if its
    // bytes stay the same.
    for (const auto& [file, checksum] : published) hasher.Add(file).Add(checksum);
    return hasher.Add(behind ? behind->ChecksumOfBaked() : "").Hex();
}

bool Workshop::InputsAreSame(const Record& record) const {
    return std::ranges::all_of(record.inputs,
                               [&](const auto& input) { return ChecksumOf(input.first) == input.second; });
}

bool Workshop::OutputsAreWhole(const Record& record) const {
    // Reads the files themselves, so an output that was edited or deleted by hand is noticed. A
    // record without outputs counts as whole, and Job tells an empty one apart by its `code` or
    // `essence`.
    return std::ranges::all_of(record.outputs, [&](const auto& output) {
        return ChecksumOfFile(tree.output / output.first) == output.second;
    });
}

// Job names hold slashes and spaces, and a checksum makes a flat file name of them.
Path Workshop::RecordPath(const std::string& job) const { return tree.output / ".records" / Checksum(job); }

Record Workshop::LoadRecord(const std::string& job) const {
    return Record::FromText(ReadFile(RecordPath(job)).value_or(""));
}

void Workshop::SaveRecord(const std::string& job, const Record& record) const {
    WriteFile(RecordPath(job), record.ToText());
}

void Workshop::WriteOutput(const std::string& file, std::string_view bytes) const {
    WriteFile(tree.output / file, bytes);
}

// Jobs read `published` from several threads without a lock, so this may run only between stages.
void Workshop::Publish(const Record& record) {
    published.insert(record.outputs.begin(), record.outputs.end());
}

void Workshop::Finish(const std::vector<std::string>& jobs) const {
    std::set<Path> kept{tree.output / ContentFolder::manifestName};
    for (const auto& [file, checksum] : published) kept.insert(tree.output / file);
    for (const std::string& job : jobs) kept.insert(RecordPath(job));
    // The list is complete before the first removal, so deleting does not disturb the walk through
    // the folder.
    for (const Path& path : FilesBelow(tree.output)) {
        if (!kept.contains(path)) std::filesystem::remove(path);
    }
    // Comes after the removals, so the manifest is written for the folder as it is left.
    ContentFolder::WriteManifest(tree.output);
}

}  // namespace bake
