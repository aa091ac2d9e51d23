/*
 * Steps that change how a sound swells, wavers, distorts and rings, each working on
 * `track.samples`. `Shape`, `Strike`, `Flutter` and `Drive` keep its length. `Echo` and
 * `Reverberate` first append silence for their tail, because `Circulate` returns only as many
 * samples as it gets, and then mix the repeats over the direct sound.
 */
#include <cmath>

#include "bake/sounds/Steps.h"

namespace bake::sounds {
namespace {

struct Unrest {
    Amount hz;
    Amount depth{0.5F};

    static void Describe(Type<Unrest>& type) { type.FIELD(hz).FIELD(depth); }
};

// `Echo` takes `seconds` as the time between repeats, `Reverberate` as the time the tail takes to
// die away.
struct Reflection {
    Amount seconds;
    Amount gain{-12};  ///< Decibels against the direct sound.

    static void Describe(Type<Reflection>& type) { type.FIELD(seconds).FIELD(gain); }
};

/// Each time round, the sound loses some of its height, as it does on soft walls.
Samples Circulate(const Samples& samples, std::size_t delay, float keep) {
    constexpr float brightness = 0.65F;
    Samples heard(samples.size());
    float dulled = 0;
    for (std::size_t i = delay; i < samples.size(); ++i) {
        // The result holds the repeats without the direct sound. A lone 1 comes back as 0.65 after
        // `delay` samples and 0.2275 one later; `keep` applies from the second round on and must
        // be below 1 for the sound to die away.
        dulled = std::lerp(dulled, samples[i - delay] + keep * heard[i - delay], brightness);
        heard[i] = dulled;
    }
    return heard;
}

/// An all-pass filter: it smears clicks without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float keep = 0.6F;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // `line` is a ring of the last `delay` values, so the old one must be read before it is
        // replaced. A lone 1 gives -0.6 at once and 0.64 after `delay` samples.
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + keep * delayed;
        samples[i] = delayed - keep * line[i % delay];
    }
}

}  // namespace

void Shape(Track& track, const Node& node) {
    const Curve gain = track.Draw(ReadAs<Contour>(node));
    for (std::size_t i = 0; i < track.samples.size(); ++i) track.samples[i] *= gain.At(i);
}

void Strike(Track& track, const Node& node) {
    const std::size_t attack = SampleCount(track.Draw(node));
    // This refuses an empty sound too, and leaves at least one sample for the decay.
    if (attack >= track.samples.size()) node.Fail("the attack must be shorter than the sound");
    const float decay = DecayOver(SecondsOf(track.samples.size() - attack));
    float gain = 1;
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        // The gain starts to shrink only after the attack. Without an attack the first branch is
        // not reached, so nothing is divided by zero.
        track.samples[i] *= i < attack ? SecondsOf(i) / SecondsOf(attack) : gain *= decay;
    }
}

void Flutter(Track& track, const Node& node) {
    const Unrest unrest = ReadSettings(node, &Unrest::hz);
    const float hz = Require(track.Draw(unrest.hz), 0.01F, sampleRate / 2, "a frequency");
    const float depth = track.Draw(unrest.depth);
    Curve gain{.length = track.samples.size()};
    // About two points per cycle, and two more so that the shortest sound has a curve: 8 Hz over 2
    // seconds gives 34.
    gain.points.resize(2 + static_cast<std::size_t>(2 * hz * SecondsOf(gain.length)));
    for (float& point : gain.points) point = 1 - depth * track.dice.noise.Between(0, 1);
    for (std::size_t i = 0; i < track.samples.size(); ++i) track.samples[i] *= gain.At(i);
}

void Drive(Track& track, const Node& node) {
    const float peak = Peak(track.samples);
    if (peak == 0) return;
    // Dividing by the peak makes the setting independent of how loud the sound came in: at 2, the
    // peak enters `tanh` as 2 and is pressed to about 0.96.
    const float gain = track.Draw(node) / peak;
    // Flattening a lopsided wave leaves an offset, which would waste headroom and thump.
    constexpr float offsetTracking = 0.004F;
    float offset = 0;
    for (float& sample : track.samples) {
        sample = std::tanh(sample * gain) - offset;
        // The offset creeps towards the wave's running mean by 0.4 percent a sample, so it takes
        // some 250 samples to cover most of the way.
        offset += sample * offsetTracking;
    }
}

void Echo(Track& track, const Node& node) {
    const Reflection echo = ReadSettings(node, &Reflection::seconds);
    const float delay = Require(track.Draw(echo.seconds), 0.001F, 10, "an echo's delay");
    // The gain must be below 0, or the repeats would not fade and the length below would make no
    // sense.
    const float loss = Require(track.Draw(echo.gain), -60, -1, "an echo's gain");
    // Room for the repeats to fall by 60 decibels: at 0.3 seconds and -12 decibels that takes 5
    // rounds, or 1.5 seconds.
    track.samples.resize(track.samples.size() + SampleCount(delay * -60 / loss));
    // The loss goes in twice: `Circulate` applies it from the second repeat on, and the mix
    // applies it to all, the first included.
    AddAt(track.samples, 0, Circulate(track.samples, SampleCount(delay), GainOf(loss)), GainOf(loss));
}

void Reverberate(Track& track, const Node& node) {
    constexpr std::array wallSeconds{0.0231F, 0.0277F, 0.0313F, 0.0371F, 0.0419F, 0.0473F, 0.0547F, 0.0613F};
    constexpr std::array diffusionSeconds{0.0126F, 0.0093F, 0.0051F, 0.0017F};
    constexpr float wallSpread = 0.04F;

    const Reflection reverb = ReadSettings(node, &Reflection::seconds);
    const float seconds = track.Draw(reverb.seconds);
    track.samples.resize(track.samples.size() + SampleCount(seconds));
    Samples wet;
    for (const float wall : wallSeconds) {
        const std::size_t delay = SampleCount(wall * (1 + wallSpread * track.Noise()));
        // The decay per sample raised to the loop's length: short loops go round more often and
        // lose less each time, so that all fade at one rate.
        const float keep = std::pow(DecayOver(seconds), static_cast<float>(delay));
        AddAt(wet, 0, Circulate(track.samples, delay, keep), 1);
    }
    // These run one after another, each smearing what the last has left.
    for (const float diffusion : diffusionSeconds) Diffuse(wet, SampleCount(diffusion));
    const float gain = GainOf(track.Draw(reverb.gain)) * Loudness(track.samples);
    // The tail is set against the loudness of the track with its added silence. A silent track
    // gives a gain of 0 and skips the division by the tail's own loudness.
    if (gain > 0) AddAt(track.samples, 0, wet, gain / Loudness(wet));
}

}  // namespace bake::sounds
