/*
 * Bakes each tree in turn: plans a task for each step that applies to a source file, runs the
 * tasks stage by stage and collects mistakes as text. The tasks of a stage run side by side, each
 * filling in its own Task, and their results are published together afterwards, so the next stage
 * sees a settled set of files. The content check sits between the derived and the levels stages. A
 * task that fails does not stop the bake but falls back on its last outputs if they are still
 * whole.
 */
#include "bake/frame/Bake.h"

#include <atomic>
#include <mutex>

#include "engine/base/Hash.h"
#include "engine/base/Parallel.h"

namespace bake {
namespace {

// The check's record is kept under this name. A task's name has a space between step and file, so
// none can equal it.
constexpr const char* checkingJob = "checking";

void Copy(Job& job) { job.Write(job.File(), job.ReadSource(job.File())); }

// Perform recognises a copy by the address of this very object, so tasks must point at it and not
// at a duplicate.
const Step copying{"copy", Stage::recipes, "", Copy, {}};

std::string CodeHash(const Step& step) {
    Hasher hasher;
    // Counted for each step, even one that lists no code, so a change in this folder redoes the
    // copies too.
    hasher.Add(codeHashes.at("src/engine/base"));
    for (const std::string_view folder : step.code) {
        if (!codeHashes.contains(folder))
            throw FatalError("step {}: there is no code in {}", step.name, folder);
        hasher.Add(codeHashes.at(folder));
    }
    return hasher.Hex();
}

class TreeBake {
public:
    TreeBake(const BakeOptions& chosen, Workshop& where, std::vector<std::string>& found)
        : options(chosen), workshop(where), mistakes(found) {}

    void Run() {
        // Planning ends before anything runs: RunStage takes pointers into `tasks`, which growth
        // could move, and progress gives its size as the total.
        for (const auto& [file, source] : workshop.Sources()) Plan(file);
        RunStage(Stage::recipes);
        RunStage(Stage::derived);
        Check();
        RunStage(Stage::levels);
        RunStage(Stage::lists);

        // Finish deletes the record of a job that is not named here, so tasks that failed or were
        // ruled out are named as well.
        std::vector<std::string> names{checkingJob};
        for (const Task& task : tasks) names.push_back(task.name);
        workshop.Finish(names);
    }

private:
    struct Task {
        const Step* step;
        std::string file;
        std::string name;
        Record result;
        // Empty unless the task failed.
        std::string mistake;
    };

    void Plan(const std::string& file) {
        const auto add = [&](const Step& step) {
            tasks.push_back({&step, file, fmt::format("{} {}", step.name, file)});
        };
        // Only a step of the recipes stage takes a folder over. If one has "fonts",
        // "fonts/Main.yaml" becomes its task and "fonts/notes.txt" is left out altogether. If just
        // a derived step has "scenes", "scenes/Menu.yaml" gets that step's task and is copied too.
        bool taken = false;
        for (const Step& step : options.steps) {
            if (!file.starts_with(fmt::format("{}/", step.folder))) continue;
            taken = taken || step.stage == Stage::recipes;
            if (file.ends_with(".yaml")) add(step);
        }
        if (!taken) add(copying);
    }

    bool IsWanted(const std::string& name) const {
        // Both are plain substrings. An empty `only` is found in any name and so lets all through,
        // but an empty `skip` would rule all out in the same way, hence its own test.
        return name.find(options.only) != std::string::npos &&
               (options.skip.empty() || name.find(options.skip) == std::string::npos);
    }

    void RunStage(Stage stage) {
        std::vector<Task*> due;
        for (Task& task : tasks) {
            if (task.step->stage == stage) due.push_back(&task);
        }
        ParallelFor(due.size(), [&](std::size_t index) { Perform(*due[index]); });
        // Goes through the tasks in the order they were planned, so the order of the mistakes does
        // not hang on which job ended first.
        for (const Task* task : due) {
            if (!task->mistake.empty()) Report(task->mistake);
            for (const auto& [output, checksum] : task->result.outputs) {
                // If the output already has a maker, emplace leaves that entry alone, and `maker`
                // points to the earlier file for the report.
                const auto [maker, first] = makers.emplace(output, workshop.NameForErrors(task->file));
                if (!first)
                    Report(fmt::format("{}: {} makes {} too; rename one", workshop.NameForErrors(task->file),
                                       maker->second, output));
            }
            workshop.Publish(task->result);
        }
    }

    void Perform(Task& task) {
        // Tasks that are up to date or ruled out take a number too, so the numbers told to
        // onProgress may have gaps.
        const std::size_t number = ++begun;
        const bool isCopy = task.step == &copying;
        try {
            if (isCopy || IsWanted(task.name)) {
                Job job(workshop, task.name, task.file, CodeHash(*task.step));
                task.result = job.Perform(task.step->run, [&] {
                    if (!isCopy) Announce(task.name, number);
                });
                return;
            }
        } catch (const ContentError& error) {
            task.mistake = error.what();
        } catch (const std::exception& error) {
            task.mistake = fmt::format("{}: {}", workshop.NameForErrors(task.file), error.what());
        }
        // Keeping the last good outputs spares a flood of errors in all that uses them.
        const Record last = workshop.LoadRecord(task.name);
        // Reached after a failure and by tasks that are ruled out. If an old output is gone or
        // changed, the result stays empty and the task publishes nothing.
        if (workshop.OutputsAreWhole(last)) task.result = last;
    }

    void Check() {
        if (!options.check) return;
        // A pass holds for one version of the check and one state of all that is published, here
        // and in the trees behind. If either differs, the texts below differ and the check runs.
        const Record passed{.code = options.checkVersion, .essence = workshop.ChecksumOfBaked()};
        if (workshop.LoadRecord(checkingJob).ToText() == passed.ToText()) return;

        Announce(checkingJob, begun);
        std::vector<std::string> files;
        for (const auto& [file, checksum] : workshop.Published()) {
            if (IsWanted(fmt::format("{} {}", checkingJob, file))) files.push_back(file);
        }
        const std::vector<std::string> found = options.check(workshop.BakedContent(), files);
        for (const std::string& mistake : found) Report(mistake);
        // A check that `only` or `skip` narrowed has not seen every file, so it must not be
        // recorded as a pass. Mistakes also leave the pass unrecorded, so they are found again
        // next time.
        if (found.empty() && files.size() == workshop.Published().size())
            workshop.SaveRecord(checkingJob, passed);
    }

    void Announce(const std::string& name, std::size_t number) {
        const std::scoped_lock lock(announcing);
        if (options.onProgress) options.onProgress(name, number, tasks.size());
    }

    /// A mistake in a shared file is met by all that use it.
    void Report(const std::string& mistake) {
        if (std::ranges::find(mistakes, mistake) == mistakes.end()) mistakes.push_back(mistake);
    }

    const BakeOptions& options;
    Workshop& workshop;
    std::vector<std::string>& mistakes;
    std::vector<Task> tasks;
    std::map<std::string, std::string> makers;
    std::atomic<std::size_t> begun = 0;
    std::mutex announcing;
};

}  // namespace

std::vector<std::string> Bake(const BakeOptions& options) {
    std::vector<std::string> mistakes;
    // Each workshop holds a pointer to the one before it, and a deque does not move its elements
    // when it grows at the end. All of them live until the return, so their output folders stay
    // locked until the last tree is done.
    std::deque<Workshop> workshops;
    for (const Tree& tree : options.trees) {
        workshops.emplace_back(tree, workshops.empty() ? nullptr : &workshops.back(), options.cache);
        TreeBake(options, workshops.back(), mistakes).Run();
    }
    return mistakes;
}

}  // namespace bake
