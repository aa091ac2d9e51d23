#include "bake/sounds/Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/base/Text.h"
#include "loudness/Loudness.h"

namespace bake::sounds {
namespace {

// Measured as a listener hears it. The player's shots stand over everything that plays close by, creatures
// under them; each gait's steps lie within 3 LU whatever the floor ("step" plays on a floor at either gait);
// music keeps well under the shots, and Martin's lines over music and ambience.
constexpr auto kinds = std::to_array<Kind>({
    {"shot", false, -16, -12},
    {"blast", false, -21, -16},
    {"creature", false, -32, -18},
    {"voice", true, -23, -19},
    {"body", false, -36, -20},
    {"foley", false, -38, -20},
    {"walk", false, -31, -29},
    {"run", false, -29, -27},
    {"step", false, -30, -28},
    {"interface", false, -36, -20},
    {"music", true, -30, -24},
    {"ambience", true, -42, -26},
});

/// A phone's speaker gives back little below this.
constexpr double speakerHz = 350;
constexpr double mostSpeakerLoss = 10;

/// A one-shot's last moments must lie this far under its loudest; otherwise it was cut, not ended.
constexpr float endSeconds = 0.01F;
constexpr double endUnderLoudest = 20;

/// A second-order Butterworth high-pass.
Clip HighPassed(const Clip& clip, double hz) {
    const double w = 2 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(w)) / 2 / a0;
    const double b1 = -2 * b0;
    const double a1 = -2 * std::cos(w) / a0;
    const double a2 = (1 - alpha) / a0;
    Clip passed = clip;
    const auto stride = static_cast<std::size_t>(clip.channels);
    for (std::size_t channel = 0; channel < stride; ++channel) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = channel; i < clip.samples.size(); i += stride) {
            const double x = clip.samples[i];
            const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            passed.samples[i] = static_cast<float>(y);
        }
    }
    return passed;
}

/// The energy of each stretch of `seconds`, from the first to the last.
std::vector<double> Energies(const Clip& clip, float seconds) {
    const std::size_t frames = std::max<std::size_t>(1, SampleCount(seconds));
    const std::size_t total = clip.samples.size() / static_cast<std::size_t>(clip.channels);
    std::vector<double> running(total + 1, 0);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        running[i / static_cast<std::size_t>(clip.channels) + 1] += Square(clip.samples[i]);
    std::partial_sum(running.begin(), running.end(), running.begin());
    std::vector<double> energies;
    for (std::size_t end = std::min(frames, total); end <= total; ++end)
        energies.push_back(running[end] - running[end - std::min(frames, total)]);
    return energies;
}

double Decibels(double energyRatio) { return 10 * std::log10(std::max(energyRatio, 1e-12)); }

}  // namespace

const Kind& KindNamed(std::string_view name) {
    const auto* kind = std::ranges::find(kinds, name, &Kind::name);
    if (kind != kinds.end()) return *kind;
    std::vector<std::string_view> known(kinds.size());
    std::ranges::transform(kinds, known.begin(), &Kind::name);
    throw Fault("unknown kind '{}'; {}", name, Suggest(name, known));
}

double LevelOf(const Kind& kind, const Clip& clip) {
    const loudness::Levels levels =
        loudness::Measure(clip.samples, clip.channels, static_cast<int>(sampleRate));
    return kind.sustained ? levels.integrated : levels.loudest400ms;
}

double SpeakerLoss(const Kind& kind, const Clip& clip) {
    return LevelOf(kind, clip) - LevelOf(kind, HighPassed(clip, speakerHz));
}

void CheckMix(const Kind& kind, const Clip& clip, bool loops) {
    const double level = LevelOf(kind, clip);
    if (level < kind.quietest - 0.05 || level > kind.loudest + 0.05) {
        throw Fault("it measures {:.1f} LUFS, and a {} sound must lie from {} to {}", level, kind.name,
                    kind.quietest, kind.loudest);
    }
    if (const double loss = SpeakerLoss(kind, clip); loss > mostSpeakerLoss) {
        throw Fault(
            "it loses {:.1f} dB on a phone's speaker, at most {} may go; give it something above 1 kHz", loss,
            mostSpeakerLoss);
    }
    if (loops) return;
    const std::vector<double> energies = Energies(clip, endSeconds);
    const double under = -Decibels(energies.back() / *std::ranges::max_element(energies));
    if (under < endUnderLoudest) {
        throw Fault("it is cut off: its last {} s lie only {:.1f} dB under its loudest; let it die away",
                    endSeconds, under);
    }
}

}  // namespace bake::sounds
