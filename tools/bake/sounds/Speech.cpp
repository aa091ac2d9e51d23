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

constexpr float semitonesInOctave = 12;
/// The voices begin with a breath of silence, which would only delay the line.
constexpr float inaudibleBelowPeak = -54;

/// Reads between the samples through a windowed sinc, which lets no alias of the voice's hiss through.
Samples Resampled(const Samples& samples, double step) {
    constexpr int reach = 16;  ///< Zero crossings of the sinc on each side.
    const double cutoff = std::min(1.0, 1 / step);
    const double width = reach / cutoff;
    Samples result(static_cast<std::size_t>(static_cast<double>(samples.size()) / step));
    for (std::size_t n = 0; n < result.size(); ++n) {
        const double place = static_cast<double>(n) * step;
        const auto first = static_cast<std::ptrdiff_t>(std::ceil(place - width));
        const auto last = static_cast<std::ptrdiff_t>(std::floor(place + width));
        double sum = 0;
        for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(first, 0);
             k <= std::min<std::ptrdiff_t>(last, static_cast<std::ptrdiff_t>(samples.size()) - 1); ++k) {
            const double away = place - static_cast<double>(k);
            const double x = std::numbers::pi * cutoff * away;
            const double sinc = x == 0 ? 1 : std::sin(x) / x;
            sum += samples[static_cast<std::size_t>(k)] * cutoff * sinc *
                   (0.5 + 0.5 * std::cos(std::numbers::pi * away / width));
        }
        result[n] = static_cast<float>(sum);
    }
    return result;
}

double Likeness(const Samples& samples, std::size_t a, std::size_t b, std::size_t length) {
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += samples[a + i] * samples[b + i];
    return sum;
}

/// Lengthens by `stretch` without changing the pitch: overlaps frames of the sound, each taken from near its
/// place in time where it best continues the last one, so that the waves stay in step.
Samples Stretched(const Samples& samples, double stretch) {
    const std::size_t frame = 2 * SampleCount(0.015F);
    const std::size_t hop = frame / 2;
    const std::size_t tolerance = SampleCount(0.01F);
    // Silence around the sound, so that every frame and every search finds samples.
    const auto lead = tolerance + static_cast<std::size_t>(std::ceil(static_cast<double>(hop) / stretch));
    Samples padded(lead, 0);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + frame + hop + 2 * tolerance);
    const auto length = static_cast<std::size_t>(std::lround(static_cast<double>(samples.size()) * stretch));

    // The first frame fades in over the half frame before the start, which is then dropped.
    Samples result(length + 2 * frame);
    std::size_t taken = 0;
    for (std::size_t k = 0; k * hop < length + hop; ++k) {
        const double time = (static_cast<double>(k) - 1) * static_cast<double>(hop) / stretch;
        const auto nominal = static_cast<std::size_t>(std::lround(static_cast<double>(lead) + time));
        std::size_t best = nominal;
        if (k > 0) {
            double most = -std::numeric_limits<double>::infinity();
            for (std::size_t start = nominal - tolerance; start <= nominal + tolerance; ++start) {
                if (const double likeness = Likeness(padded, start, taken + hop, frame); likeness > most) {
                    most = likeness;
                    best = start;
                }
            }
        }
        // A periodic Hann window: frames half a frame apart add up to one.
        for (std::size_t i = 0; i < frame; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                                       static_cast<double>(frame));
            result[k * hop + i] += static_cast<float>(padded[best + i] * window);
        }
        taken = best;
    }
    result.erase(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(hop));
    result.resize(length);
    return result;
}

void DropLeadingSilence(Samples& samples) {
    const float floor = Peak(samples) * GainOf(inaudibleBelowPeak);
    const auto first = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= floor; });
    samples.erase(samples.begin(), first);
}

}  // namespace

Samples Retimed(const Recording& recording, float semitones, float speed) {
    const double raise = std::exp2(Require(semitones, -12, 12, "'pitch'") / semitonesInOctave);
    Require(speed, 0.5F, 2, "'speed'");
    Samples samples = Resampled(recording.samples, raise * recording.rate / sampleRate);
    if (raise != speed) samples = Stretched(samples, raise / speed);
    return samples;
}

void AddSpeech(Track& track, const Node& node) {
    const Line line = ReadSettings(node, &Line::text);
    Samples speech = Retimed(Speak(line.language, line.text), line.pitch, line.speed);
    DropLeadingSilence(speech);
    AddAt(track.samples, 0, speech, 1);
}

}  // namespace bake::sounds
