#pragma once

#include <functional>

#include "bake/frame/Record.h"
#include "engine/assets/ContentFolder.h"

namespace bake {

class Workshop;

/// One step's work on one source file. All that it reads and writes goes through here, which is how the
/// next bake knows whether to do it again. Files are named as in "models/Props/Crate.yaml". Test content
/// sees the game's content behind its own. Use it from one thread at a time.
class Job {
public:
    Job(Workshop& where, std::string jobName, std::string source, std::string codeHash);

    const std::string& File() const { return file; }
    /// The file without its top folder and extension: "Props/Crate".
    std::string Address() const;
    Node Recipe() { return ReadYaml(file); }

    /// Each `Read` raises a `Fault` if there is no such file.
    bool HasSource(const std::string& other);
    std::string ReadSource(const std::string& other);
    Node ReadYaml(const std::string& other);
    /// The source files below a folder, sorted.
    std::vector<std::string> ListSources(const std::string& folder);

    /// A file of the machine's, such as a font from its package.
    std::string ReadSystemFile(const Path& path);

    /// What earlier stages baked.
    std::string ReadBaked(const std::string& other);
    /// The same, for a world's `Assets`, which must not outlive the job. `onLookup` hears of each file
    /// sought.
    std::vector<ContentFolder> BakedContent(
        const std::function<void(const std::string& file)>& onLookup = {});

    /// Adds an output, such as "models/Props/Crate.glb". Nothing is kept of a job that fails.
    void Write(const std::string& output, std::string bytes);

    /// For slow work that hangs on only a part of what was read: `work`, which makes all the job's outputs,
    /// is skipped if its results for the same `essence` (a checksum of that part) are at hand.
    void WriteUnlessKnown(std::string_view essence, FunctionRef<void()> work);

    /// Brings the outputs up to date, by `step` if need be, and says what they are.
    Record Perform(void (*step)(Job&), FunctionRef<void()> onWork);

private:
    std::string Note(Input::Kind kind, const std::string& name);
    bool AdoptFromCache(const std::string& key, bool checkInputs);
    void Commit();

    Workshop& workshop;
    std::string name;
    std::string file;
    Record previous;
    Record record;
    std::map<std::string, std::string> written;
};

}  // namespace bake
