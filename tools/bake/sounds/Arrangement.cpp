/*
 * Steps that lay out a sound in time: they set its length, mix layers, change speed, play it as
 * notes and close it into a loop. Each works on `track.samples` in place or replaces them, so the
 * order of steps matters. `MixLayers` runs a layer's own steps on a separate track before adding
 * it, and the two loop steps also mark the track as looping.
 */
#include <cmath>

#include "bake/sounds/Steps.h"

namespace bake::sounds {
namespace {

constexpr auto layerKeys = std::to_array<std::string_view>({"at", "gain"});

struct Tune {
    float every = 0;                  ///< Seconds.
    List<std::optional<float>> play;  ///< Semitones from the sound as it is; none is a rest.

    static void Describe(Type<Tune>& type) { type.FIELD(every).FIELD(play); }
};

/// Pitch and length change together, as on a tape.
Samples Resampled(const Samples& samples, const Curve& speed) {
    Samples result;
    // The place is a double because a float would lose its fraction far into a long sound. At
    // speed 2, five samples give those at 0 and 2; fewer than two samples give nothing.
    for (double place = 0; place + 1 < static_cast<double>(samples.size());) {
        const auto before = static_cast<std::size_t>(place);
        const auto way = static_cast<float>(place - std::floor(place));
        result.push_back(std::lerp(samples[before], samples[before + 1], way));
        // The speed is read at the place in the source, not in the result. Its lower bound keeps
        // the loop moving on.
        place += Require(speed.At(before), 0.05F, 16, "a speed");
    }
    return result;
}

/// Every layer is first brought to one loudness, so that its `gain` alone says how it stands in the mix.
void AddLayer(Track& track, const Node& layer, Amount start) {
    Track part{track.dice};
    RunSteps(part, layer, layerKeys);
    const float loudness = Loudness(part.samples);
    // This also catches infinities and NaN, any of which would spoil the division below. At a
    // loudness of 0.2 and 0 decibels the layer is scaled by 5.
    if (!std::isnormal(loudness)) layer.Fail("this layer is silent");
    const Node* gain = layer.Find("gain");
    const float decibels = gain ? track.Draw(*gain) : 0;
    AddAt(track.samples, SampleCount(track.Draw(start)), part.samples, GainOf(decibels) / loudness);
}

}  // namespace

void SetLength(Track& track, const Node& node) { track.samples.resize(SampleCount(track.Draw(node))); }

void MixLayers(Track& track, const Node& node) {
    for (const Node& layer : node.Elements()) {
        const Node* at = layer.Find("at");
        const Contour starts = at ? ReadAs<Contour>(*at) : Contour();
        // The layer's steps run again for each start, rather than one result being added several
        // times.
        for (const Amount start : starts.points) AddLayer(track, layer, start);
    }
}

void ChangeSpeed(Track& track, const Node& node) {
    track.samples = Resampled(track.samples, track.Draw(ReadAs<Contour>(node)));
}

void PlayNotes(Track& track, const Node& node) {
    constexpr float semitonesInOctave = 12;
    const auto tune = ReadAs<Tune>(node);
    // The sound so far becomes the note, and the track starts empty. A tune of rests alone leaves
    // it so.
    const Samples note = std::exchange(track.samples, {});
    for (int beat = 0; beat < tune.play.Count(); ++beat) {
        const std::optional<float> semitones = tune.play[beat];
        if (!semitones) continue;
        // 12 semitones double the speed and halve the length; -12 do the opposite.
        const Curve speed{{std::exp2(*semitones / semitonesInOctave)}, note.size()};
        AddAt(track.samples, SampleCount(tune.every * static_cast<float>(beat)), Resampled(note, speed), 1);
    }
}

void LoopByFading(Track& track, const Node& node) {
    Samples& samples = track.samples;
    const std::size_t overlap = SampleCount(track.Draw(node));
    // Beyond half, the two stretches would share samples, and the fade would read ones it had
    // already overwritten.
    if (overlap == 0 || 2 * overlap > samples.size()) node.Fail("the overlap must be up to half the sound");
    // The end is faded into the beginning and cut off: 1000 samples with an overlap of 200 leave
    // 800. The first becomes the old sample 800, which follows 799, so the join is smooth.
    const std::size_t length = samples.size() - overlap;

    // Two stretches of a tone add up louder than two of noise; the fade allows for how alike they are.
    double shared = 0;
    // The tiny start avoids 0 / 0 in silence.
    double total = std::numeric_limits<float>::min();
    for (std::size_t i = 0; i < overlap; ++i) {
        shared += 2 * samples[i] * samples[length + i];
        total += Square(samples[i]) + Square(samples[length + i]);
    }
    const float likeness = std::max(0.0F, static_cast<float>(shared / total));
    for (std::size_t i = 0; i < overlap; ++i) {
        const float way = SecondsOf(i) / SecondsOf(overlap);
        // Equal stretches have a likeness of 1 and a power of 1 throughout. Unrelated ones have 0,
        // so the power sinks to 0.5 halfway and the level is raised by about 1.41.
        const float power = 1 - 2 * way * (1 - way) * (1 - likeness);
        samples[i] = std::lerp(samples[length + i], samples[i], way) / std::sqrt(power);
    }
    samples.resize(length);
    track.loops = true;
}

void LoopByWrapping(Track& track, const Node& node) {
    const std::size_t length = SampleCount(track.Draw(node));
    if (length == 0) node.Fail("a loop needs a length");
    const Samples whole = std::exchange(track.samples, Samples(length));
    // What runs past the end is added from the start again: with a length of 1000, samples 0, 1000
    // and 2000 land together. A shorter sound is followed by silence.
    for (std::size_t i = 0; i < whole.size(); ++i) track.samples[i % length] += whole[i];
    track.loops = true;
}

}  // namespace bake::sounds
