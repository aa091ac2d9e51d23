#include <cmath>

#include "bake/sounds/Voices.h"

// A voice is made faster by taking frames of it from further along, and higher by laying its glottal pulses
// closer together, each with the ring of the mouth after it: the formants stay where they were.

namespace bake::sounds {
namespace {

constexpr float semitonesInOctave = 12;

}  // namespace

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

namespace {

double Likeness(const Samples& samples, std::size_t a, std::size_t b, std::size_t length) {
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += samples[a + i] * samples[b + i];
    return sum;
}

/// Periodic: windows half their length apart add up to one.
double Hann(std::size_t place, std::size_t length) {
    return 0.5 -
           0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(place) / static_cast<double>(length));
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
        for (std::size_t i = 0; i < frame; ++i) {
            result[k * hop + i] += static_cast<float>(padded[best + i] * Hann(i, frame));
        }
        taken = best;
    }
    result.erase(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(hop));
    result.resize(length);
    return result;
}

/// The period of the voice in each frame of `hop` samples, or 0 where it is not voiced.
std::vector<std::size_t> Periods(const Samples& samples, std::size_t hop) {
    const std::size_t shortest = SampleCount(1.0F / 320);
    const std::size_t longest = SampleCount(1.0F / 60);
    const std::size_t window = 2 * longest;
    constexpr double voiced = 0.6;
    // Of lags alike within this, the shortest is the period; the others are its multiples.
    constexpr double multiple = 0.9;
    const double quiet = Square(Peak(samples) * GainOf(-40)) * static_cast<double>(window);
    std::vector<std::size_t> periods;
    for (std::size_t start = 0; start < samples.size(); start += hop) {
        std::size_t period = 0;
        if (start + window + longest <= samples.size()) {
            const double energy = Likeness(samples, start, start, window);
            std::vector<double> likeness(longest + 1);
            for (std::size_t lag = shortest; lag <= longest && energy > quiet; ++lag) {
                const double both = energy * Likeness(samples, start + lag, start + lag, window);
                likeness[lag] =
                    Likeness(samples, start, start + lag, window) / std::sqrt(std::max(both, quiet));
            }
            const double most = *std::ranges::max_element(likeness);
            if (most > voiced) {
                period = static_cast<std::size_t>(
                    std::ranges::find_if(likeness, [&](double each) { return each >= multiple * most; }) -
                    likeness.begin());
            }
        }
        periods.push_back(period);
    }
    return periods;
}

struct Mark {
    std::size_t place;
    std::size_t period;
    bool voiced;
};

/// One mark on each glottal pulse, where the wave peaks; evenly spaced ones where the voice is unvoiced.
std::vector<Mark> PitchMarks(const Samples& samples) {
    const std::size_t hop = SampleCount(0.01F);
    const std::size_t unvoicedStep = SampleCount(0.005F);
    const std::vector<std::size_t> periods = Periods(samples, hop);
    std::vector<Mark> marks;
    for (std::size_t place = 0; place < samples.size();) {
        const std::size_t period = periods[place / hop];
        if (period == 0) {
            marks.push_back({place, unvoicedStep, false});
            place += unvoicedStep;
            continue;
        }
        // The first pulse of a stretch is sought over a whole period, the next near one period on.
        const bool continues = !marks.empty() && marks.back().voiced;
        const std::size_t from = continues ? place - period / 4 : place;
        const std::size_t to = std::min(samples.size(), continues ? place + period / 4 : place + period);
        const auto peak = std::max_element(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                           samples.begin() + static_cast<std::ptrdiff_t>(to));
        const auto pulse = std::max(static_cast<std::size_t>(peak - samples.begin()),
                                    marks.empty() ? 0 : marks.back().place + period / 2);
        marks.push_back({pulse, period, true});
        place = pulse + period;
    }
    return marks;
}

/// Lays two periods round each pulse, in a window, at the new spacing; unvoiced sound passes as it was.
Samples Raised(const Samples& samples, double raise) {
    const std::vector<Mark> marks = PitchMarks(samples);
    Samples result(samples.size());
    std::size_t nearest = 0;
    for (double place = 0; place < static_cast<double>(samples.size());) {
        const auto distance = [&](const Mark& mark) {
            return std::abs(static_cast<double>(mark.place) - place);
        };
        while (nearest + 1 < marks.size() && distance(marks[nearest + 1]) <= distance(marks[nearest]))
            ++nearest;
        const Mark& mark = marks[nearest];
        const auto at = static_cast<std::ptrdiff_t>(std::lround(place));
        for (std::size_t i = 0; i < 2 * mark.period; ++i) {
            const auto from =
                static_cast<std::ptrdiff_t>(mark.place + i) - static_cast<std::ptrdiff_t>(mark.period);
            const std::ptrdiff_t to = at + from - static_cast<std::ptrdiff_t>(mark.place);
            if (from < 0 || to < 0 || std::cmp_greater_equal(from, samples.size()) ||
                std::cmp_greater_equal(to, result.size())) {
                continue;
            }
            result[static_cast<std::size_t>(to)] +=
                static_cast<float>(samples[static_cast<std::size_t>(from)] * Hann(i, 2 * mark.period));
        }
        place += static_cast<double>(mark.period) / (mark.voiced ? raise : 1);
    }
    return result;
}

}  // namespace

std::vector<float> Pitches(const Samples& samples) {
    std::vector<float> pitches;
    for (const std::size_t period : Periods(samples, SampleCount(pitchStep))) {
        pitches.push_back(period == 0 ? 0 : sampleRate / static_cast<float>(period));
    }
    return pitches;
}

Samples Retimed(const Recording& recording, float semitones, float speed) {
    const double raise = std::exp2(Require(semitones, -12, 12, "'pitch'") / semitonesInOctave);
    Require(speed, 0.5F, 2, "'speed'");
    Samples samples = Resampled(recording.samples, double{recording.rate} / sampleRate);
    if (semitones != 0) samples = Raised(samples, raise);
    if (speed != 1) samples = Stretched(samples, 1 / speed);
    return samples;
}

}  // namespace bake::sounds
