#include <cmath>

#include "bake/sounds/Steps.h"
#include "bake/sounds/Voices.h"

namespace bake::sounds {
namespace {

struct Line {
    Language language = Language::english;
    std::string text;
    float pitch = 0;  ///< Semitones above the voice's own.
    float speed = 1;  ///< Against the voice's own pace.

    static void Describe(Type<Line>& type) { type.FIELD(language).FIELD(text).FIELD(pitch).FIELD(speed); }
};

/// Semitones by which the English and the Russian voice are moved, so that they are one man's: the English
/// one a little higher, as under strain, the Russian one a little lower.
constexpr std::array<float, 2> voicePitch{2, -2};

/// The voices begin with a breath of silence, which would only delay the line.
constexpr float inaudibleBelowPeak = -54;

void DropLeadingSilence(Samples& samples) {
    const float floor = Peak(samples) * GainOf(inaudibleBelowPeak);
    const auto first = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= floor; });
    samples.erase(samples.begin(), first);
}

}  // namespace

void AddSpeech(Track& track, const Node& node) {
    const Line line = ReadSettings(node, &Line::text);
    const bool english = line.language == Language::english;
    // Each voice is timed by the synthesizer where it can be, and by overlapping frames where it cannot.
    const float synthesised = english ? Require(line.speed, 0.5F, 2, "'speed'") : 1;
    Samples speech = Retimed(Speak(line.language, line.text, synthesised),
                             line.pitch + voicePitch[english ? 0 : 1], line.speed / synthesised);
    DropLeadingSilence(speech);
    AddAt(track.samples, 0, speech, 1);
}

}  // namespace bake::sounds
