/*
 * Reshapes sound that is already in a track, by sweeping a filter over it, by letting it strike
 * ringing modes, or by passing it through the resonances of spoken vowels. Each public function
 * reads its settings from the node, draws their values through the track and rewrites
 * `track.samples`. The two filter classes remember earlier samples, so an object serves one pass
 * over one track, in order. Frequencies are checked at every sample, because a contour may leave
 * the range halfway through.
 */
#include <algorithm>
#include <cmath>

#include "bake/sounds/Steps.h"

namespace bake::sounds {
namespace {

constexpr float highestHz = 0.48F * sampleRate;

// The upper limit stays short of half the sample rate, where the tangent in `Filter::Pass` would
// run to infinity; at 0.48 it is about 16.
float Tunable(float hz) { return Require(hz, 1, highestHz, "a frequency"); }

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    Outputs Pass(float sample, float hz, float q) {
        const float tuning = std::tan(fullTurn / 2 * Tunable(hz) / sampleRate);
        const float damping = 1 / Require(q, 0.1F, 10000, "'q'");
        // `band` and `low` both depend on this sample's `high`, so the three equations are solved
        // for `high` first. Taking last sample's outputs instead would shift the tuning and could
        // make fast sweeps unstable.
        const float high =
            (sample - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        // The raw band output peaks at a gain of `q`; multiplied by the damping, 1 / q, it peaks
        // at 1 however narrow the band is.
        return {low, band * damping, high};
    }

private:
    float bandState = 0;
    float lowState = 0;
};

/// Rings at one frequency, and passes what lies far below it unchanged.
class Resonator {
public:
    /// `keep` is what is left of the ringing after one sample.
    float Pass(float sample, float hz, float keep) {
        const double swing = 2.0 * keep * std::cos(double{fullTurn} * Tunable(hz) / sampleRate);
        // The factor on `sample` makes the gain 1 for a steady input: once `heard` stops changing,
        // both sides carry the same 1 - swing + keep², which cancels out.
        const double heard = (1 - swing + Square(keep)) * sample + swing * last - Square(keep) * beforeLast;
        beforeLast = std::exchange(last, heard);
        return static_cast<float>(heard);
    }

private:
    double last = 0;
    double beforeLast = 0;
};

struct Sweep {
    Contour hz;
    // About 1 / √2, the highest value at which the low and high outputs have no bump at the
    // corner.
    Amount q{0.707F};

    static void Describe(Type<Sweep>& type) { type.FIELD(hz).FIELD(q); }
};

struct Modes {
    List<Amount> hz;
    Amount seconds{0.1F};  ///< For the first to die away; higher ones are quicker.

    static void Describe(Type<Modes>& type) { type.FIELD(hz).FIELD(seconds); }
};

struct Mouth {
    List<std::string> say;  ///< One of them is drawn; its vowels are spread over the track.
    Amount size{1};         ///< 1 is a man's, 0.85 a woman's.

    static void Describe(Type<Mouth>& type) { type.FIELD(say).FIELD(size); }
};

constexpr std::size_t formantCount = 4;
constexpr std::array<float, formantCount> formantWidths{110, 130, 190, 280};
/// The same for every vowel. Without them a voice is heard as through a wall.
constexpr std::array<float, 6> upperFormants{4400, 5400, 6500, 7600, 8700, 9800};
constexpr float upperFormantWidth = 700;

struct Vowel {
    char letter;
    std::array<float, formantCount> formants;
};

// Formants in Hz, lowest first, matching `formantWidths` by position. A new letter must also go
// into the message in `ShapeVowels`.
constexpr auto vowels = std::to_array<Vowel>({
    {'a', {730, 1150, 2500, 3400}},
    {'e', {560, 1750, 2500, 3450}},
    {'i', {310, 2200, 2900, 3550}},
    {'o', {520, 860, 2450, 3300}},
    {'u', {330, 800, 2300, 3250}},
    {'r', {490, 1300, 1750, 3200}},
    {'y', {560, 1350, 2450, 3400}},
});

// Turns a resonance's width in Hz into its decay per sample: a width of 110 Hz falls to 1/e in 1 /
// (110π) s, about 2.9 ms.
float KeepForWidth(float hz) { return std::exp(-fullTurn / 2 * hz / sampleRate); }

void ApplySweep(Track& track, const Node& node, float Filter::Outputs::*output) {
    const Sweep sweep = ReadSettings(node, &Sweep::hz);
    const Curve hz = track.Draw(sweep.hz);
    const float q = track.Draw(sweep.q);
    Filter filter;
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        track.samples[i] = filter.Pass(track.samples[i], hz.At(i), q).*output;
    }
}

}  // namespace

void LowPass(Track& track, const Node& node) { ApplySweep(track, node, &Filter::Outputs::low); }
void HighPass(Track& track, const Node& node) { ApplySweep(track, node, &Filter::Outputs::high); }
void BandPass(Track& track, const Node& node) { ApplySweep(track, node, &Filter::Outputs::band); }

void Ring(Track& track, const Node& node) {
    const auto modes = ReadAs<Modes>(node);
    const float seconds = track.Draw(modes.seconds);
    // The old sound becomes the blow that strikes every mode, and the track is rebuilt from the
    // modes alone; with no modes it ends up empty. The silence added next gives the ringing room
    // to die away.
    Samples struck = std::exchange(track.samples, {});
    struck.resize(struck.size() + SampleCount(seconds));
    for (int index = 0; index < modes.hz.Count(); ++index) {
        const float hz = track.Draw(modes.hz[index]);
        // Higher modes are both shorter and fainter: the fourth has a haste of 2, so it rings half
        // as long and peaks at half the height of the first.
        const float haste = std::sqrt(static_cast<float>(index + 1));
        // Ringing at a given `q` shrinks by e to the power -π · hz / (q · sampleRate) each sample;
        // this solves that for `q`. At 440 Hz, falling to 1/e in 0.05 s needs a `q` of about 69.
        const float q = fullTurn * hz / sampleRate / (-2 * std::log(DecayOver(seconds / haste)));
        Filter filter;
        Samples mode = struck;
        for (float& sample : mode) sample = filter.Pass(sample, hz, q).band;
        if (const float peak = Peak(mode); peak > 0) AddAt(track.samples, 0, mode, 1 / (peak * haste));
    }
}

void ShapeVowels(Track& track, const Node& node) {
    const Mouth mouth = ReadSettings(node, &Mouth::say);
    if (mouth.say.empty() || std::ranges::count(mouth.say, "") > 0) node.Fail("expected vowels to 'say'");
    const std::string& word = mouth.say[track.dice.choices.Below(mouth.say.Count())];
    const float size = track.Draw(mouth.size);
    // One after another, as in a real throat, so that the peaks find their own heights.
    for (const float hz : upperFormants) {
        // The list ascends, so once one formant is too high the rest are too. A smaller mouth
        // raises them all: at 0.85, 4400 Hz becomes about 5176 Hz.
        if (hz / size > highestHz) break;
        Resonator resonator;
        for (float& sample : track.samples)
            sample = resonator.Pass(sample, hz / size, KeepForWidth(upperFormantWidth));
    }
    // Each formant follows its own path with a point for each letter: for "ao" the first goes from
    // 730 to 520 Hz. Unlike the upper ones, a formant pushed out of range here is refused by
    // `Tunable`, not left out.
    for (std::size_t formant = 0; formant < formantCount; ++formant) {
        Curve path{.length = track.samples.size()};
        for (const char letter : word) {
            const auto* vowel = std::ranges::find(vowels, letter, &Vowel::letter);
            if (vowel == vowels.end()) node.Fail("\"{}\" may only have the letters a e i o u r y", word);
            path.points.push_back(vowel->formants[formant]);
        }
        Resonator resonator;
        const float keep = KeepForWidth(formantWidths[formant]);
        for (std::size_t i = 0; i < track.samples.size(); ++i) {
            track.samples[i] = resonator.Pass(track.samples[i], path.At(i) / size, keep);
        }
    }
}

}  // namespace bake::sounds
