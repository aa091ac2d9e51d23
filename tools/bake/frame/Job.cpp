/*
 * Runs one step on one source file, or finds that it need not run. Perform tries the previous
 * record first, then the cache, and the step itself last. While the step runs, its reads pass
 * through Note, which puts each input's checksum into the new record, and Write holds the outputs
 * in memory. Only Commit touches the output folder, so a step that throws leaves it as it was.
 */
#include "bake/frame/Job.h"

#include "bake/frame/Workshop.h"
#include "engine/base/Hash.h"

namespace bake {

// LoadRecord is given the member `name`, as `jobName` has been moved from by then. So `name` must
// stay declared before `previous`.
Job::Job(Workshop& where, std::string jobName, std::string source, std::string codeHash)
    : workshop(where), name(std::move(jobName)), file(std::move(source)), previous(where.LoadRecord(name)) {
    record.code = std::move(codeHash);
}

// Without a slash, npos + 1 is 0 and the whole name is kept: "Crate.yaml" gives "Crate".
std::string Job::Address() const { return Path(file.substr(file.find('/') + 1)).replace_extension(); }

std::string Job::Note(Input::Kind kind, const std::string& inputName) {
    const Input input{kind, inputName};
    return record.inputs[input] = workshop.ChecksumOf(input);
}

// A file that is not there is noted as well, as `absent`, so the job is redone once it appears.
bool Job::HasSource(const std::string& other) { return Note(Input::Kind::source, other) != absent; }

std::string Job::ReadSource(const std::string& other) {
    if (!HasSource(other)) throw Fault("there is no file {}", workshop.NameForErrors(other));
    return workshop.FindSource(other)->bytes;
}

Node Job::ReadYaml(const std::string& other) {
    return Node::Parse(ReadSource(other), workshop.NameForErrors(other));
}

std::vector<std::string> Job::ListSources(const std::string& folder) {
    // The listing is an input in itself: a file added to the folder or removed from it redoes the
    // job, even if the files it read are the same.
    Note(Input::Kind::listing, folder);
    return workshop.ListSources(folder);
}

std::string Job::ReadSystemFile(const Path& path) {
    Note(Input::Kind::system, path);
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw Fault("cannot read {}; is its package installed?", path.string());
    return std::move(*bytes);
}

std::string Job::ReadBaked(const std::string& other) {
    for (const ContentFolder& folder : BakedContent()) {
        if (folder.Has(other)) return folder.Read(other);
    }
    throw Fault("nothing bakes {}", other);
}

std::vector<ContentFolder> Job::BakedContent(const std::function<void(const std::string& file)>& onLookup) {
    std::vector<ContentFolder> folders = workshop.BakedContent();
    // Every search begins at the first folder.
    folders.front().Watch([this, onLookup](const std::string& wanted) {
        // ChecksumOf looks through the trees behind as well, so this also fits a file that is
        // found further back. One that nobody bakes is noted as `absent`.
        Note(Input::Kind::baked, wanted);
        if (onLookup) onLookup(wanted);
    });
    return folders;
}

void Job::Write(const std::string& output, std::string bytes) {
    const Path path(output);
    // The leading dot rules out "../Crate.glb" and also ".records", where the records lie. A line
    // break would split the name over two lines of the record's text.
    if (path.is_absolute() || path != path.lexically_normal() || output.starts_with('.') ||
        output.find('\n') != std::string::npos) {
        throw Fault("\"{}\" cannot name a baked file", output);
    }
    // Must come before the next line, which moves the bytes away.
    record.outputs[output] = Checksum(bytes);
    if (!written.emplace(output, std::move(bytes)).second) throw Fault("{} is made twice", output);
}

void Job::WriteUnlessKnown(std::string_view essence, FunctionRef<void()> work) {
    // The source's checksum is left out of this key on purpose: an edit that does not alter the
    // essence still finds the old result.
    record.essence = Hasher().Add(name).Add(record.code).Add(essence).Hex();
    if (previous.essence == record.essence && workshop.OutputsAreWhole(previous)) {
        // Only the outputs are taken over. The inputs stay those that this run noted, so the next
        // bake compares against the present files.
        record.outputs = previous.outputs;
        return;
    }
    // Another bake with the same key waits here, and then finds the finished result in the cache
    // instead of doing the work again.
    const FolderLock lock = workshop.cache.Lock(record.essence);
    if (AdoptFromCache(record.essence, false)) return;
    work();
    workshop.cache.Store(record.essence, record, written);
}

bool Job::AdoptFromCache(const std::string& key, bool checkInputs) {
    for (const Record& known : workshop.cache.Records(key)) {
        // A key of name, code and source can have several records, which differ in the other files
        // that were read. One fits only if all its inputs match the present ones. An essence
        // covers what the work depends on, so its records need no such test.
        if (checkInputs && !workshop.InputsAreSame(known)) continue;
        auto files = workshop.cache.Fetch(known);
        if (!files) continue;
        written = std::move(*files);
        record.outputs = known.outputs;
        // The inputs were just found to match, so the known record is taken whole, with the inputs
        // that the skipped step would have noted.
        if (checkInputs) record = known;
        return true;
    }
    return false;
}

void Job::Commit() {
    // The record goes last, so it never tells of outputs that are still to be written. `written`
    // is empty if the previous outputs were kept, and then only the record is renewed.
    for (const auto& [output, bytes] : written) workshop.WriteOutput(output, bytes);
    workshop.SaveRecord(name, record);
}

Record Job::Perform(void (*step)(Job&), FunctionRef<void()> onWork) {
    // A record that is missing or damaged loads with an empty `code` and fails the first test. The
    // other two would pass, as there is nothing in it to compare.
    if (previous.code == record.code && workshop.InputsAreSame(previous) &&
        workshop.OutputsAreWhole(previous))
        return previous;

    onWork();
    const std::string key = Hasher().Add(name).Add(record.code).Add(Note(Input::Kind::source, file)).Hex();
    if (!AdoptFromCache(key, true)) {
        step(*this);
        // With an essence, WriteUnlessKnown has seen to the cache under its own key.
        if (record.essence.empty()) workshop.cache.Store(key, record, written);
    }
    Commit();
    return record;
}

}  // namespace bake
