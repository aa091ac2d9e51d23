/*
 * Works out a particle's place, velocity and look from a seed and its age by formula, so moments
 * can be asked for in any order. `At` seeds its dice anew on each call and draws the particle's
 * traits one after another; the helpers turn those draws into points, directions and paths.
 * `Validate` keeps out a life of 0 and empty key lists, which `At` could not handle.
 */
#include "engine/particles/Emitter.h"

#include <glm/gtc/constants.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float fullTurn = glm::two_pi<float>();
/// Less drag than this is none: the formula for drag divides by it.
constexpr float leastDrag = 0.01F;
constexpr Range swayPace{0.8F, 2.2F};  // radians a second

float Draw(Random& dice, Range range) { return dice.Between(range.low, range.high); }

Vec3 DrawInBox(Random& dice, Vec3 size) {
    for (int i = 0; i < 3; ++i) size[i] *= dice.Between(-0.5F, 0.5F);
    return size;
}

// An even draw of the cosine spreads directions evenly over the cap of a sphere; an even draw of
// the angle would crowd them round the middle. At 180 degrees the cosine runs from -1 to 1, the
// whole sphere. `middle` must have length 1.
Vec3 DrawInCone(Random& dice, Vec3 middle, float degrees) {
    const float along = dice.Between(std::cos(glm::radians(degrees)), 1);
    const float round = dice.Between(0, fullTurn);
    // Near the vertical, the cross product with up shrinks towards zero and gives no usable
    // direction, so right takes its place.
    const Vec3 aside = Direction(glm::cross(middle, std::abs(middle.y) < 0.9F ? axis::up : axis::right));
    const Vec3 across = aside * std::cos(round) + glm::cross(middle, aside) * std::sin(round);
    return middle * along + across * std::sqrt(1 - along * along);
}

// Subtracting the value at age 0 makes the path start exactly at the birthplace.
Vec3 DrawWandering(Random& dice, float age) {
    const float pace = Draw(dice, swayPace);
    const float phase = dice.Between(0, fullTurn);
    return {std::sin(phase + age * pace) - std::sin(phase), 0,
            std::cos(phase + age * pace * 0.7F) - std::cos(phase)};
}

// With 3 keys, a share of 0.75 gives place 1.5, halfway from the second to the third. The list
// must not be empty.
template <class T>
T Along(const List<T>& keys, float share) {
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

}  // namespace

void Range::Read(const Node& node, const Reader& reader) {
    const auto ends =
        node.IsList() ? ReadAs<List<float>>(node, reader) : List<float>{ReadAs<float>(node, reader)};
    if (ends.empty() || ends.size() > 2 || ends.front() > ends.back())
        node.Fail("'{}' must be a number or [low, high]", node.key);
    low = ends.front();
    high = ends.back();
}

void Emitter::Describe(Type<Emitter>& type) {
    type.FIELD(burst).FIELD(rate).FIELD(delay).FIELD(life);
    type.FIELD(offset).FIELD(box).FIELD(direction).FIELD(spread).FIELD(speed);
    type.FIELD(pull).FIELD(drag).FIELD(sway);
    type.FIELD(picture).FIELD(size).FIELD(scale).FIELD(color).FIELD(spin).FIELD(stretch);
    type.FIELD(additive).FIELD(unlit);
}

void Emitter::Validate() const {
    if (burst <= 0 && rate <= 0) throw Fault("an emitter needs a burst or a rate above 0");
    if (life.low <= 0) throw Fault("a particle's life must be above 0");
    if (size.empty() || color.empty()) throw Fault("an emitter needs a size and a color");
    if (static_cast<float>(burst) + rate * life.high > mostAtOnce)
        throw Fault("an emitter may have {} particles at once at most", mostAtOnce);
}

std::optional<Particle> Emitter::At(std::uint64_t seed, float age, const Pose& birthplace) const {
    // The order and number of draws must not depend on the age, or a particle would change its
    // traits between frames.
    Random dice(seed);
    const float share = age / Draw(dice, life);
    if (share < 0 || share >= 1) return {};

    Particle particle{.position = birthplace.Apply(offset + DrawInBox(dice, box))};
    const Vec3 heading = birthplace.rotation * DrawInCone(dice, Direction(direction), spread);
    const Vec3 launch = heading * Draw(dice, speed);
    if (drag < leastDrag) {
        particle.position += (launch + pull * age * 0.5F) * age;
        particle.velocity = launch + pull * age;
    } else {
        // With drag 2 and a pull of -10 the speed nears -5; after 0.5 seconds exp(-1), about 0.37,
        // of the launch's difference from that is left.
        const Vec3 settled = pull / drag;
        const float left = std::exp(-drag * age);
        particle.position += settled * age + (launch - settled) * (1 - left) / drag;
        particle.velocity = glm::mix(settled, launch, left);
    }
    if (sway > 0) particle.position += DrawWandering(dice, age) * sway;

    particle.size = Along(size, share) * Draw(dice, scale);
    particle.color = Along(color, share);
    particle.angle = dice.Between(0, 360);
    particle.angle += dice.Between(-spin, spin) * age;
    return particle;
}

}  // namespace engine
