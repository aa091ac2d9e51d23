/*
 * Holds the arithmetic that the steps share: converting seconds and decibels, measuring and mixing
 * samples, and reading amounts that may be ranges. A setting goes through two stages: it is read
 * as low and high bounds, then drawn once for a track into a fixed curve, which is looked up by
 * sample position. Times are checked where they become sample counts.
 */
#include "bake/sounds/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"

namespace bake::sounds {
namespace {

constexpr float longestSeconds = 120;
constexpr float loudnessWindowSeconds = 0.05F;

}  // namespace

float Require(float value, float low, float high, std::string_view what) {
    // NaN fails both comparisons and so is refused too.
    if (value >= low && value <= high) return value;
    throw Fault("{} must be from {} to {}, not {}", what, low, high, value);
}

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(Require(seconds, 0, longestSeconds, "a time") * sampleRate));
}

float SecondsOf(std::size_t sampleCount) { return static_cast<float>(sampleCount) / sampleRate; }

float GainOf(float decibels) { return std::pow(10.0F, decibels / 20); }

float DecayOver(float seconds) {
    // For one second, 22050 multiplications by this come to a gain of 0.001. The lower bound keeps
    // the divisor above zero.
    return GainOf(-60 / (Require(seconds, 0.0001F, longestSeconds, "a decay") * sampleRate));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(loudnessWindowSeconds);
    double energy = 0;
    double most = 0;
    // `energy` is a running sum: each square enters once and leaves a window later. A sound
    // shorter than the window is still divided by the full window, so it measures quieter.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += Square(samples[i]);
        if (i >= window) energy -= Square(samples[i - window]);
        most = std::max(energy, most);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void AddAt(Samples& target, std::size_t start, const Samples& added, float gain) {
    target.resize(std::max(target.size(), start + added.size()));
    for (std::size_t i = 0; i < added.size(); ++i) target[start + i] += added[i] * gain;
}

void Amount::Read(const Node& node, const Reader& /*reader*/) {
    const std::string_view text = node.Text();
    const std::size_t tilde = text.find('~');
    const auto first = ParseNumber<float>(text.substr(0, tilde));
    const auto last = tilde == text.npos ? first : ParseNumber<float>(text.substr(tilde + 1));
    if (!first || !last) node.Fail("expected a number or a range such as 0.2~0.4, not '{}'", text);
    *this = {*first, *last};
}

void Contour::Read(const Node& node, const Reader& /*reader*/) {
    points = node.IsList() ? ReadAs<List<Amount>>(node) : List<Amount>{ReadAs<Amount>(node)};
    if (points.empty()) node.Fail("expected at least one number");
}

float Curve::At(std::size_t sample) const {
    const std::size_t last = points.size() - 1;
    // With 3 points and a length of 100, sample 75 falls at place 1.5, halfway between the last
    // two points. Past the end, the last point holds.
    const float place = static_cast<float>(sample) / static_cast<float>(length) * static_cast<float>(last);
    const std::size_t before = std::min(static_cast<std::size_t>(place), last);
    return std::lerp(points[before], points[std::min(before + 1, last)], place - static_cast<float>(before));
}

Curve Track::Draw(const Contour& contour) {
    Curve curve{.length = samples.size()};
    for (const Amount point : contour.points) curve.points.push_back(Draw(point));
    return curve;
}

}  // namespace bake::sounds
