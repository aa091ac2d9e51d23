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
    Samples speech = Retimed(Speak(line.language, line.text), line.pitch, line.speed);
    DropLeadingSilence(speech);
    AddAt(track.samples, 0, speech, 1);
}

}  // namespace bake::sounds
