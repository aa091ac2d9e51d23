#pragma once

#include <numbers>
#include <vector>

#include "bake/Prelude.h"
#include "engine/base/Random.h"
#include "engine/world/Reflect.h"

namespace bake::sounds {

inline constexpr float sampleRate = 22050;
inline constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

/// Raises a `Fault` for a length that is negative or beyond reason.
std::size_t SampleCount(float seconds);
float SecondsOf(std::size_t sampleCount);
float GainOf(float decibels);
/// What to multiply by at each sample so that 60 dB are lost in `seconds`.
float DecayOver(float seconds);

inline double Square(double value) { return value * value; }
float Peak(const Samples& samples);
/// The root mean square of the loudest twentieth of a second.
float Loudness(const Samples& samples);
void Scale(Samples& samples, float gain);
/// Makes `target` longer if need be.
void AddAt(Samples& target, std::size_t start, const Samples& added, float gain);

/// "0.3", or "0.2~0.4" for a value that is drawn anew for each variant and each repeat.
struct Amount {
    float low = 0;
    float high = low;

    void Read(const Node& node, const Reader& reader);
};

/// One amount, or a list of them spread evenly over the track.
struct Contour {
    List<Amount> points{Amount{}};

    void Read(const Node& node, const Reader& reader);
};

/// A contour as it was drawn for one track.
struct Curve {
    std::vector<float> points;
    std::size_t length;

    float At(std::size_t sample) const;
};

/// The two ears of a stereo sound make the same choices but hear different noise.
struct Dice {
    Random choices;
    Random noise;
};

/// One channel of sound while the steps of a recipe work on it.
struct Track {
    Dice& dice;
    Samples samples;
    bool loops = false;

    float Draw(Amount amount) { return dice.choices.Between(amount.low, amount.high); }
    float Draw(const Node& amount) { return Draw(ReadAs<Amount>(amount)); }
    Curve Draw(const Contour& contour);
    /// From -1 to 1.
    float Noise() { return dice.noise.Between(-1, 1); }
};

/// Raises a `Fault` unless the value lies within the bounds; returns it.
float Require(float value, float low, float high, std::string_view what);

/// Reads a step's settings, for which a bare value or list stands for the `main` one.
template <class Settings, class Main>
Settings ReadSettings(const Node& node, Main Settings::*main) {
    if (node.IsMap()) return ReadAs<Settings>(node);
    Settings settings;
    settings.*main = ReadAs<Main>(node);
    return settings;
}

}  // namespace bake::sounds
