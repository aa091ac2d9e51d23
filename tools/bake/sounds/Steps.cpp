/*
 * Turns the keys of a recipe map into work on one track. A key's first word picks a function from
 * a constant table, and each function is handed the same track, so the written order is the order
 * of processing. The track's own state decides what may run next: a step that needs samples is
 * refused while there are none, and no step runs once the loop is closed.
 */
#include "bake/sounds/Steps.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace bake::sounds {
namespace {

struct Step {
    std::string_view name;
    void (*run)(Track& track, const Node& node);
    bool mayBegin = false;  ///< It needs no samples to work on.
};

constexpr auto knownSteps = std::to_array<Step>({
    {"use", [](Track& track, const Node& node) { RunSteps(track, node); }, true},
    {"seconds", SetLength, true},
    {"mix", MixLayers, true},
    {"say", AddSpeech, true},
    {"noise", AddNoise},
    {"sine", AddSine},
    {"saw", AddSaw},
    {"throat", AddThroat},
    {"grains", AddGrains},
    {"low", LowPass},
    {"high", HighPass},
    {"band", BandPass},
    {"ring", Ring},
    {"vowels", ShapeVowels},
    {"shape", Shape},
    {"strike", Strike},
    {"flutter", Flutter},
    {"drive", Drive},
    {"echo", Echo},
    {"reverb", Reverberate},
    {"speed", ChangeSpeed},
    {"notes", PlayNotes},
    {"loop", LoopByFading},
    {"wrap", LoopByWrapping},
});

}  // namespace

void RunSteps(Track& track, const Node& steps, std::span<const std::string_view> others) {
    for (const Node& entry : steps.Entries()) {
        // The whole key is compared here, so "low 2" is not covered by "low" in `others`.
        if (std::ranges::find(others, entry.key) != others.end()) continue;
        // A step is taken twice as "low" and "low 2".
        const std::string_view name = std::string_view(entry.key).substr(0, entry.key.find(' '));
        const auto* step = std::ranges::find(knownSteps, name, &Step::name);
        if (step == knownSteps.end()) {
            std::vector<std::string_view> known(others.begin(), others.end());
            for (const Step& each : knownSteps) known.push_back(each.name);
            entry.Fail("unknown step '{}'; {}", name, Suggest(name, known));
        }
        if (track.samples.empty() && !step->mayBegin) entry.Fail("give 'seconds' before '{}'", name);
        // The flag stays on the track, so a loop closed inside "use" also bars the steps after it.
        if (track.loops) entry.Fail("'{}' would break the loop's seam; close the loop last", name);
        entry.Blame([&] { step->run(track, entry); });
    }
}

}  // namespace bake::sounds
