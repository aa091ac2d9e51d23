#include "bake/sounds/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "bake/sounds/Steps.h"
#include "engine/base/Hash.h"

namespace bake::sounds {
namespace {

constexpr auto recipeKeys = std::to_array<std::string_view>({"level", "variants", "stereo", "within"});
/// Holds the anchors that the file's recipes share.
constexpr std::string_view partsKey = "parts";

constexpr float quietestLevel = -50;
constexpr float mostVariants = 100;
constexpr float inaudibleBelowPeak = -54;
constexpr float edgeSeconds = 0.0005F;

template <class T>
std::optional<T> Setting(const Node& recipe, std::string_view key) {
    const Node* node = recipe.Find(key);
    return node ? std::optional(ReadAs<T>(*node)) : std::nullopt;
}

/// Drops the tail that cannot be heard, and ends without a click.
void TrimEnd(Samples& samples) {
    const float floor = Peak(samples) * GainOf(inaudibleBelowPeak);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t edge = std::min(SampleCount(edgeSeconds), samples.size());
    for (std::size_t i = 0; i < edge; ++i) samples[samples.size() - 1 - i] *= SecondsOf(i) / SecondsOf(edge);
}

Samples MakeChannel(const Node& recipe, const std::string& address, int channel) {
    Hasher seed;
    seed.Add(address);
    Dice dice{Random(seed.Result()), Random(Hasher(seed).AddBits(channel).Result())};
    Track track{dice};
    RunSteps(track, recipe, recipeKeys);
    if (!track.loops) TrimEnd(track.samples);

    const float loudness = Loudness(track.samples);
    if (!std::isnormal(loudness)) recipe.Fail("\"{}\" is silent", address);
    const float level = Require(ReadAs<float>(recipe.At("level")), quietestLevel, 0, "'level'");
    Scale(track.samples, GainOf(level) / loudness);
    if (const float peak = Peak(track.samples); peak > 1) {
        recipe.Fail("\"{}\" clips by {:.1f} dB; lower its 'level', or tame its peaks with 'drive'", address,
                    20 * std::log10(peak));
    }
    return std::move(track.samples);
}

Sound MakeClip(const Node& recipe, const std::string& address) {
    Sound sound{static_cast<int>(sampleRate), Setting<bool>(recipe, "stereo").value_or(false) ? 2 : 1};
    const auto stride = static_cast<std::size_t>(sound.channels);
    for (std::size_t channel = 0; channel < stride; ++channel) {
        const Samples samples = MakeChannel(recipe, address, static_cast<int>(channel));
        sound.samples.resize(std::max(sound.samples.size(), samples.size() * stride));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            sound.samples[i * stride + channel] =
                static_cast<std::int16_t>(std::lround(samples[i] * std::numeric_limits<std::int16_t>::max()));
        }
    }
    if (const auto within = Setting<float>(recipe, "within"); within && sound.Seconds() > *within) {
        recipe.Fail("\"{}\" lasts {:.2f} s, and must end within {} s", address, sound.Seconds(), *within);
    }
    return sound;
}

std::vector<std::string> AddressesOf(const Node& recipe, std::string_view fileAddress) {
    if (recipe.key.empty() || recipe.key.find_first_of("/.") != std::string::npos) {
        recipe.Fail("a sound's name must be a plain word, not \"{}\"", recipe.key);
    }
    const std::string address = fmt::format("{}/{}", fileAddress, recipe.key);
    const std::optional<int> count = Setting<int>(recipe, "variants");
    if (!count) return {address};
    Require(static_cast<float>(*count), 1, mostVariants, "'variants'");
    std::vector<std::string> addresses;
    addresses.reserve(static_cast<std::size_t>(*count));
    for (int variant = 0; variant < *count; ++variant) {
        addresses.push_back(fmt::format("{}/{}", address, variant));
    }
    return addresses;
}

}  // namespace

std::map<std::string, Sound> Synthesise(const Node& file, std::string_view address) {
    std::map<std::string, Sound> clips;
    for (const Node& recipe : file.Entries()) {
        if (recipe.key == partsKey) continue;
        recipe.Blame([&] {
            for (const std::string& each : AddressesOf(recipe, address)) clips[each] = MakeClip(recipe, each);
        });
    }
    return clips;
}

void BakeSounds(Job& job) {
    for (const auto& [address, clip] : Synthesise(job.Recipe(), job.Address())) {
        job.Write(fmt::format("{}/{}{}", Sound::kind.folder, address, Sound::kind.extension), clip.Encode());
    }
}

}  // namespace bake::sounds
