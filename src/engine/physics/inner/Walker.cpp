/*
 * Moves a capsule by short sweeps and returns the stance in which it ends. Move rises first, then
 * goes sideways in strides, then falls; a stride slides along walls, tries to step up if it was
 * blocked, and settles on the ground below. All motion goes through Advance, which stops short of
 * obstacles by the skin. A new footing comes from falling alone, and strides that start without
 * one neither climb steps nor cling to the ground.
 */
#include "engine/physics/inner/Walker.h"

namespace engine::physics {
namespace {

/// The gap that the capsule keeps to everything.
constexpr float skin = 0.02F;
constexpr int mostSlides = 4;
/// A long move is made in strides no longer than a stair's tread, unless that takes too many.
constexpr float longestStride = 0.2F;
constexpr float mostStrides = 32;
constexpr float negligible = 0.00001F;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }
Vec3 AlongSurface(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }

}  // namespace

// Bullet measures a capsule's height between the centres of its caps. A limit of 45 degrees gives
// the cosine of 45.5, about 0.701, which a 45 degree slope passes with 0.707. The cap of 89 keeps
// the bound above zero, as Slide divides by the y of a gentle normal.
Walker::Walker(ColliderIndex& index, const Filter& obstacles, const Build& build)
    : colliders(index),
      filter(obstacles),
      capsule(build.capsule.radius, 2 * HalfCore(build.capsule)),
      stepHeight(build.stepHeight),
      // Half a degree of grace, so that a slope built exactly to the limit can be climbed.
      gentlest(std::cos(glm::radians(std::min(build.slopeLimit + 0.5F, 89.0F)))) {}

Stance Walker::Free(Stance stance) const {
    for (int i = 0; i < mostSlides; ++i) {
        // Looks within half the skin but pushes out to the whole, so small errors do not make it
        // tremble: at a distance of 0.005 it moves by 0.015, at 0.015 it stays.
        const std::optional<Hit> hit = colliders.Nearest({capsule, PlaceAt(stance.center)}, skin / 2, filter);
        if (!hit) break;
        // Swept, so that one thing cannot push it through another.
        Vec3 push = hit->normal * (skin - hit->distance);
        const Vec3 goal = stance.center + push;
        if (const std::optional<Hit> stop = Advance(stance.center, push))
            Advance(stance.center, AlongSurface(goal - stance.center, stop->normal));
    }
    return stance;
}

Stance Walker::Move(Stance stance, Vec3 motion) const {
    // Rising gives up the footing, so that the strides of a jump are not pulled back to the
    // ground.
    if (motion.y > 0) stance = RiseOrFall(stance.center, motion.y);

    const float distance = glm::length(Level(motion));
    if (distance > negligible) {
        // A distance of 0.5 takes three strides. One of 10 would take fifty and gets 32, of about
        // 0.31 each.
        const float strides = std::min(std::ceil(distance / longestStride), mostStrides);
        for (int i = 0; i < static_cast<int>(strides); ++i) stance = Stride(stance, Level(motion) / strides);
    }
    return motion.y < 0 ? RiseOrFall(stance.center, motion.y) : stance;
}

std::optional<Hit> Walker::Advance(Vec3& center, Vec3 motion) const {
    const float length = glm::length(motion);
    if (length < negligible) return std::nullopt;
    const Course course{motion / length, length};
    const std::optional<Hit> hit = colliders.Sweep({capsule, PlaceAt(center)}, course, skin, filter);
    center += hit ? course.direction * hit->distance : motion;
    return hit;
}

bool Walker::Slide(Vec3& center, Vec3 motion) const {
    const Vec3 wanted = motion;
    std::optional<Vec3> lastWall;
    for (int i = 0; i < mostSlides; ++i) {
        // Noted before Advance moves the centre, to know how much of the way is left.
        const Vec3 goal = center + motion;
        const std::optional<Hit> hit = Advance(center, motion);
        if (!hit) break;

        motion = Level(goal - center);
        if (IsGentle(hit->normal)) {
            // Lays the motion into the slope and keeps its level part whole: 1 along x against a
            // normal of (-0.6, 0.8, 0) rises by 0.75.
            motion.y = -glm::dot(motion, hit->normal) / hit->normal.y;
            continue;
        }
        // A steep slope counts as an upright wall, or sliding along it would climb it.
        const Vec3 wall = Direction(Level(hit->normal));
        motion = AlongSurface(motion, wall);
        // Following this wall would lead back into the last one, so it stops instead of bouncing
        // between them.
        const bool cornered = lastWall && glm::dot(motion, *lastWall) < -negligible;
        if (cornered || glm::dot(motion, wanted) <= 0) return true;
        lastWall = wall;
    }
    return lastWall.has_value();
}

Stance Walker::Stride(Stance from, Vec3 motion) const {
    Vec3 center = from.center;
    const bool blocked = Slide(center, motion);
    if (!from.footing) return {center};

    // The step up starts over from where the stride began. It must get further than the slide by
    // over a hundredth of the stride, 0.002 for one of 0.2.
    if (const std::optional<Stance> higher = blocked ? StepUp(from, motion) : std::nullopt) {
        const float gain = glm::dot(higher->center - center, Direction(motion));
        if (gain > glm::length(motion) / 100) return *higher;
    }
    // Reaching down by a step keeps the feet on descending stairs. Beyond a higher ledge the
    // stance has no footing, and the fall begins.
    return Land(center, stepHeight + skin).value_or(Stance{center});
}

std::optional<Stance> Walker::StepUp(Stance from, Vec3 motion) const {
    Vec3 center = from.center;
    Advance(center, axis::up * stepHeight);
    Slide(center, motion);
    // A low ceiling may have cut the rise short, so it comes down by what was really gained.
    const std::optional<Stance> landed = Land(center, center.y - from.center.y + skin);
    // Stride has made sure of the old footing. With a step height of 0.3 the bound is 0.31, so a
    // ledge 0.35 higher is refused.
    if (!landed || *landed->footing - *from.footing > stepHeight + skin / 2) return std::nullopt;
    return landed;
}

std::optional<Stance> Walker::Land(Vec3 center, float depth) const {
    const Stance fallen = RiseOrFall(center, -depth);
    return fallen.footing ? std::optional(fallen) : std::nullopt;
}

Stance Walker::RiseOrFall(Vec3 center, float height) const {
    Vec3 motion = axis::up * height;
    for (int i = 0; i < mostSlides; ++i) {
        const Vec3 goal = center + motion;
        const std::optional<Hit> hit = Advance(center, motion);
        // A nearly level ceiling ends the rise, while a slanted one is slid along.
        if (!hit || (height > 0 && IsGentle(-hit->normal))) break;
        if (height < 0 && Supports(*hit, center)) return {center, hit->point.y};
        motion = AlongSurface(goal - center, hit->normal);
        // What is left no longer leads the way that was asked for.
        if (motion.y * height <= 0) break;
    }
    return {center};
}

bool Walker::Supports(const Hit& hit, Vec3 center) const {
    if (IsGentle(hit.normal)) return true;
    if (hit.normal.y <= 0) return false;

    // The round foot meets the edge of a step at a steep angle. It may rest there if the step's top is gentle
    // and there is ground a step below; from a higher ledge it slips.
    constexpr float inset = 0.03F;
    constexpr float lift = 0.05F;
    const Vec3 outwards = Level(center - hit.point);
    const Vec3 overTop = hit.point - Direction(outwards) * inset + axis::up * lift;
    // The ray starts 0.05 above the edge and a little inside it, and so finds the top rather than
    // the side.
    const std::optional<Hit> top = colliders.Pierce(overTop, {-axis::up, 2 * lift}, filter);
    return top && IsGentle(top->normal) &&
           colliders.Pierce(hit.point + outwards / 2.0F, {-axis::up, stepHeight + skin / 2}, filter);
}

}  // namespace engine::physics
