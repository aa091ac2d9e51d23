#include <cmath>

#include "bake/sounds/Steps.h"

namespace bake::sounds {
namespace {

enum class NoiseColor : std::uint8_t { white, pink, brown };

struct Throat {
    Contour hz;
    Contour rough;             ///< 0..1: how unevenly the pulses come.
    Contour breath{{{0.1F}}};  ///< Air beside the pulses; 1 is about as loud as they are.

    static void Describe(Type<Throat>& type) { type.FIELD(hz).FIELD(rough).FIELD(breath); }
};

struct Grains {
    Contour rate;  ///< A second.
    Amount seconds{0.004F};
    std::optional<Amount> hz;  ///< Makes them bubbles in place of cracks.

    static void Describe(Type<Grains>& type) { type.FIELD(rate).FIELD(seconds).FIELD(hz); }
};

float PhaseStep(float hz) { return Require(hz, 0.1F, sampleRate / 2, "a frequency") / sampleRate; }

/// With its jump rounded off, which would otherwise fold back as false tones.
float SawAt(float phase, float step) {
    const float plain = 2 * phase - 1;
    if (phase < step) return plain + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return plain - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return plain;
}

void AddTone(Track& track, const Node& node, float (*wave)(float phase, float step)) {
    const Curve hz = track.Draw(ReadAs<Contour>(node));
    double phase = 0;
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        const float step = PhaseStep(hz.At(i));
        track.samples[i] += wave(static_cast<float>(phase), step);
        phase = std::fmod(phase + step, 1.0);
    }
}

Samples MakeGrain(Track& track, const Grains& grains) {
    const float seconds = track.dice.noise.Between(grains.seconds.low, grains.seconds.high);
    const float decay = DecayOver(seconds);
    float step = grains.hz ? PhaseStep(track.dice.noise.Between(grains.hz->low, grains.hz->high)) : 0;
    Samples grain(SampleCount(seconds));
    // A bubble rises by an octave as it nears the surface.
    const float rise = step / static_cast<float>(grain.size());
    // Many faint ones and a few loud, as when anything breaks.
    float gain = std::pow(track.Noise(), 3.0F);
    float phase = 0;
    for (float& sample : grain) {
        sample = gain * (grains.hz ? std::sin(fullTurn * phase) : track.Noise());
        gain *= decay;
        phase += step;
        step += rise;
    }
    return grain;
}

}  // namespace

void AddNoise(Track& track, const Node& node) {
    /// White noise through leaky sums, whose corners together give the colour's slope.
    struct Sum {
        float keep;
        float gain;
        float value = 0;
    };
    std::vector<Sum> sums;
    switch (ReadAs<NoiseColor>(node)) {
        case NoiseColor::white: sums = {{0, 1}}; break;
        case NoiseColor::pink: sums = {{0.99F, 0.05F}, {0.92F, 0.13F}, {0.4F, 0.4F}}; break;
        case NoiseColor::brown: sums = {{0.985F, 0.17F}}; break;
    }
    for (float& sample : track.samples) {
        const float white = track.Noise();
        for (Sum& sum : sums) {
            sum.value = sum.value * sum.keep + white * sum.gain;
            sample += sum.value;
        }
    }
}

void AddSine(Track& track, const Node& node) {
    AddTone(track, node, [](float phase, float /*step*/) { return std::sin(fullTurn * phase); });
}

void AddSaw(Track& track, const Node& node) { AddTone(track, node, SawAt); }

void AddThroat(Track& track, const Node& node) {
    constexpr float jitter = 0.12F;
    constexpr float limp = 0.07F;
    constexpr float driftKept = 0.9F;
    constexpr float driftPerPulse = 0.012F;

    const Throat throat = ReadSettings(node, &Throat::hz);
    const Curve hz = track.Draw(throat.hz);
    const Curve rough = track.Draw(throat.rough);
    const Curve breath = track.Draw(throat.breath);
    float phase = 0;
    float drift = 0;
    float haste = 1;
    float strength = 1;
    bool weak = false;
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        const float step = PhaseStep(hz.At(i) * haste);
        // Air passes while the folds are open; a pulse is strongest as they snap shut.
        const float air = breath.At(i) * track.Noise() * (0.2F + 0.6F * phase);
        track.samples[i] += SawAt(phase, step) * glm::mix(1.0F, strength, std::abs(2 * phase - 1)) + air;
        phase += step;
        if (phase < 1) continue;

        // In a growl every other pulse is weak and late, which adds the octave below.
        const float roughness = Require(rough.At(i), 0, 1, "'rough'");
        phase -= 1;
        weak = !weak;
        drift = drift * driftKept + track.Noise() * driftPerPulse;
        haste = 1 + drift + roughness * (jitter * track.Noise() + (weak ? -limp : limp));
        strength = 1 - roughness * (weak ? 0.6F : 0.2F) * (1 + track.Noise() / 2);
    }
}

void AddGrains(Track& track, const Node& node) {
    const Grains grains = ReadSettings(node, &Grains::rate);
    const Curve rate = track.Draw(grains.rate);
    const std::size_t length = track.samples.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (track.dice.noise.Between(0, sampleRate) < rate.At(i)) {
            AddAt(track.samples, i, MakeGrain(track, grains), 1);
        }
    }
    track.samples.resize(length);
}

}  // namespace bake::sounds
