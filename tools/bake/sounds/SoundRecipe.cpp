/*
 * Turns a recipe file into finished 16-bit clips. Each entry, apart from the shared parts and the
 * file's kind, yields one address or one for each variant, and every address gets its own clip. A
 * clip's channels are made by running the recipe's steps, then interleaved, scaled together to the
 * wanted loudness, rounded and, for the game's bake, checked against the mix. Random seeds come
 * from the address, so renaming a sound or its file changes its random draws.
 */
#include "bake/sounds/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "bake/sounds/Mix.h"
#include "bake/sounds/Steps.h"
#include "engine/base/Hash.h"

namespace bake::sounds {
namespace {

// These entries sit among a recipe's steps but are read in this file, so `RunSteps` is given their
// names. A new setting belongs here too.
constexpr auto recipeKeys =
    std::to_array<std::string_view>({"level", "kind", "variants", "stereo", "within"});
/// Hold the anchors that the file's recipes share, and the kind of those that name none.
constexpr std::string_view partsKey = "parts";
constexpr std::string_view kindKey = "kind";

constexpr float quietestLevel = -50;
constexpr float mostVariants = 100;
constexpr float inaudibleBelowPeak = -54;
constexpr float fadeInSeconds = 0.001F;
constexpr float fadeOutSeconds = 0.005F;

template <class T>
std::optional<T> Setting(const Node& recipe, std::string_view key) {
    // A missing key stays distinct from any value: without `within` there is no limit, and without
    // `variants` the address gets no number.
    const Node* node = recipe.Find(key);
    return node ? std::optional(ReadAs<T>(*node)) : std::nullopt;
}

/// Drops the tail that cannot be heard, and starts and ends without a click.
void TrimAndFade(Samples& samples) {
    // Relative to the peak, since the track has not been brought to its level yet; -54 dB is about
    // 0.002 of it. In an all-zero track nothing lies below the floor, so it keeps its length and
    // is reported as silent later.
    const float floor = Peak(samples) * GainOf(inaudibleBelowPeak);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t in = std::min(SampleCount(fadeInSeconds), samples.size());
    // The first sample is multiplied by 0, as is the last one below. A sound shorter than a fade
    // shortens that fade, and an empty one skips both loops, so nothing is divided by zero.
    for (std::size_t i = 0; i < in; ++i) samples[i] *= SecondsOf(i) / SecondsOf(in);
    const std::size_t out = std::min(SampleCount(fadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= SecondsOf(i) / SecondsOf(out);
}

Track MakeChannel(const Node& recipe, Dice& dice) {
    Track track{dice};
    RunSteps(track, recipe, recipeKeys);
    // A loop keeps its exact length and ends, as fades would leave a dip at every repeat.
    if (!track.loops) TrimAndFade(track.samples);
    return track;
}

/// Each channel is made apart, and the clip is brought to its level as a whole.
Sound MakeClip(const Node& recipe, const std::string& address, const Kind& kind, bool checked) {
    Clip clip{.channels = Setting<bool>(recipe, "stereo").value_or(false) ? 2 : 1};
    const auto stride = static_cast<std::size_t>(clip.channels);
    bool loops = false;
    for (std::size_t channel = 0; channel < stride; ++channel) {
        Hasher seed;
        seed.Add(address);
        // The first generator starts alike for both channels and the second differs by channel, so
        // the two sides can share some draws and still differ in others.
        Dice dice{Random(seed.Result()), Random(Hasher(seed).AddBits(static_cast<int>(channel)).Result())};
        const Track track = MakeChannel(recipe, dice);
        loops = track.loops;
        // Channels may differ in length after trimming. With 100 and 120 samples the clip grows to
        // 200, then 240, and the shorter side ends in 20 zeros.
        clip.samples.resize(std::max(clip.samples.size(), track.samples.size() * stride));
        for (std::size_t i = 0; i < track.samples.size(); ++i)
            clip.samples[i * stride + channel] = track.samples[i];
    }

    // Brought to full scale first, so that the meter's floor cannot take a quiet draft for silence.
    const float draftPeak = Peak(clip.samples);
    // Stops zero, subnormal, infinite and NaN peaks before the division by the peak.
    if (!std::isnormal(draftPeak)) recipe.Fail("\"{}\" is silent", address);
    Scale(clip.samples, 1 / draftPeak);
    const double measured = LevelOf(kind, clip);
    if (measured <= -70) recipe.Fail("\"{}\" is silent", address);
    const float level = Require(ReadAs<float>(recipe.At("level")), quietestLevel, 0, "'level'");
    // The peak is 1 before this, so the clip overshoots just when `level` is above `measured`.
    // Measured at -18 with a level of -16, it is raised by 2 dB, peaks near 1.26 and is refused
    // below.
    Scale(clip.samples, GainOf(level - static_cast<float>(measured)));
    if (const float peak = Peak(clip.samples); peak > 1) {
        recipe.Fail("\"{}\" clips by {:.1f} dB; lower its 'level', or tame its peaks with 'drive'", address,
                    20 * std::log10(peak));
    }
    Sound sound{static_cast<int>(sampleRate), clip.channels};
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();
    sound.samples.reserve(clip.samples.size());
    for (float& sample : clip.samples) {
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(sample * fullScale)));
        // The rounded value is put back so that `CheckMix` measures what the clip really holds.
        // The conversion relies on the peak check above: beyond 1 a sample would not fit 16 bits.
        sample = static_cast<float>(sound.samples.back()) / fullScale;
    }
    if (const auto within = Setting<float>(recipe, "within"); within && sound.Seconds() > *within) {
        recipe.Fail("\"{}\" lasts {:.2f} s, and must end within {} s", address, sound.Seconds(), *within);
    }
    if (!checked) return sound;
    try {
        CheckMix(kind, clip, loops);
    } catch (const Fault& fault) {
        recipe.Fail("\"{}\": {}", address, fault.what());
    }
    return sound;
}

std::vector<std::string> AddressesOf(const Node& recipe, std::string_view fileAddress) {
    // The key becomes one segment of a path to which variant numbers and a file extension are
    // added, so it may hold neither separator.
    if (recipe.key.empty() || recipe.key.find_first_of("/.") != std::string::npos) {
        recipe.Fail("a sound's name must be a plain word, not \"{}\"", recipe.key);
    }
    const std::string address = fmt::format("{}/{}", fileAddress, recipe.key);
    const std::optional<int> count = Setting<int>(recipe, "variants");
    if (!count) return {address};
    Require(static_cast<float>(*count), 1, mostVariants, "'variants'");
    std::vector<std::string> addresses;
    addresses.reserve(static_cast<std::size_t>(*count));
    // Three variants of "step" in "hero" give hero/step/0 to hero/step/2. A count of 1 still gives
    // hero/step/0, not hero/step.
    for (int variant = 0; variant < *count; ++variant) {
        addresses.push_back(fmt::format("{}/{}", address, variant));
    }
    return addresses;
}

std::map<std::string, Sound> SynthesiseFile(const Node& file, std::string_view address, bool checked) {
    const Node* fileKind = file.Find(kindKey);
    std::map<std::string, Sound> clips;
    for (const Node& recipe : file.Entries()) {
        if (recipe.key == partsKey || recipe.key == kindKey) continue;
        recipe.Blame([&] {
            // A recipe's own kind wins over the file's. One that is not a map cannot name a kind,
            // so it needs the file's.
            const Node* named = recipe.IsMap() ? recipe.Find(kindKey) : nullptr;
            if (!named && !fileKind) recipe.Fail("give the sound a 'kind', or its file one");
            const Node& kindNode = named ? *named : *fileKind;
            // Points into the constant table in Mix.cpp, so it stays valid after the inner lambda
            // returns.
            const Kind* kind = nullptr;
            kindNode.Blame([&] { kind = &KindNamed(kindNode.Text()); });
            for (const std::string& each : AddressesOf(recipe, address))
                clips[each] = MakeClip(recipe, each, *kind, checked);
        });
    }
    return clips;
}

}  // namespace

std::map<std::string, Sound> Synthesise(const Node& file, std::string_view address) {
    return SynthesiseFile(file, address, false);
}

std::map<std::string, Sound> SynthesiseForTheMix(const Node& file, std::string_view address) {
    return SynthesiseFile(file, address, true);
}

void BakeSounds(Job& job) {
    // All clips are made before the first is written, so a recipe that fails leaves none of the
    // file's sounds written by this job.
    for (const auto& [address, clip] : SynthesiseForTheMix(job.Recipe(), job.Address())) {
        job.Write(fmt::format("{}/{}{}", Sound::kind.folder, address, Sound::kind.extension), clip.Encode());
    }
}

}  // namespace bake::sounds
