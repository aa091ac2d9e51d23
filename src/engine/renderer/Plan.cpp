/*
 * Reads a flat plan of rooms and doorways out of simple models, then tells which parts of it an
 * eye can see. `Add` turns level triangles into rooms and upright ones into doorways, and links
 * the two. `From` starts in the rooms around the eye, or hands over to `LookIn` when there are
 * none; both follow doorways with `LookThrough`, which narrows the view at each one with `Beyond`.
 * Geometry that does not fit clears `understood`, and from then on `From` returns an untouched
 * `Sight`. Points are x and z, and heights matter just for a room's top.
 */
#include "engine/renderer/Plan.h"

#include <algorithm>
#include <iterator>

#include "engine/geometry/Model.h"

namespace engine {
namespace {

/// An eye this near the line between two rooms may see into both: it stands in a doorway, or a camera
/// reaches into the wall, which is 0.4 thick.
constexpr float nearWall = 0.45F;

// A negative margin shrinks the box, so that points on or near its edge no longer count.
bool Contains(Vec2 min, Vec2 max, Vec2 point, float margin) {
    return glm::all(glm::greaterThanEqual(point, min - margin)) &&
           glm::all(glm::lessThanEqual(point, max + margin));
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // The ends must differ, or this divides zero by zero. `Beyond` calls it after it has found
    // that `last` exceeds `first`.
    const float along = glm::clamp(glm::dot(point - from, run) / glm::dot(run, run), 0.0F, 1.0F);
    return glm::distance(point, from + run * along);
}

}  // namespace

void Plan::Add(const Model& model, const Pose& pose) {
    // Rooms and doorways from here on belong to this model. Duplicates and links are sought among
    // these alone, so buildings that touch are not joined.
    const std::size_t firstRoom = rooms.size();
    const std::size_t firstDoorway = doorways.size();
    const auto isNear = [](Vec2 a, Vec2 b) {
        return glm::all(glm::lessThan(glm::abs(a - b), Vec2(tolerance)));
    };
    for (const Mesh& mesh : model.meshes) {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Vec3, 3> corners{};
            Bounds box;
            for (std::size_t k = 0; k < 3; ++k)
                box.Include(corners[k] = pose.Apply(mesh.vertices[mesh.indices[i + k]].position));
            const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
            const Vec2 min{box.min.x, box.min.z};
            const Vec2 max{box.max.x, box.max.z};
            if (std::abs(normal.y) > 1 - tolerance) {
                // Half of a room's quad: a right triangle that spans the room.
                const bool square = std::ranges::all_of(corners, [&](Vec3 corner) {
                    const Vec2 at{corner.x, corner.z};
                    // Each corner must lie at a corner of the triangle's box. (0, 0), (4, 0), (4,
                    // 3) passes; (0, 0), (4, 0), (2, 3) does not, as 2 is near neither 0 nor 4.
                    return glm::all(
                        glm::lessThan(glm::min(glm::abs(at - min), glm::abs(at - max)), Vec2(tolerance)));
                });
                if (!square) understood = false;
                // The quad's other half has the same box, and would otherwise add the room twice.
                const bool known = std::any_of(
                    rooms.begin() + static_cast<std::ptrdiff_t>(firstRoom), rooms.end(),
                    [&](const Room& room) { return isNear(room.min, min) && isNear(room.max, max); });
                if (!known) rooms.push_back({min, max, box.max.y, {}});
            } else if (std::abs(normal.y) < tolerance && std::min(max.x - min.x, max.y - min.y) < tolerance) {
                const bool known =
                    std::any_of(doorways.begin() + static_cast<std::ptrdiff_t>(firstDoorway), doorways.end(),
                                [&](const Doorway& doorway) {
                                    return isNear(doorway.from, min) && isNear(doorway.to, max);
                                });
                // The footprint is thin along one axis, so the corners of its box are the two ends
                // of the doorway's line.
                if (!known) doorways.push_back({min, max, {}});
            } else {
                understood = false;
            }
        }
    }

    for (std::size_t d = firstDoorway; d < doorways.size(); ++d) {
        Doorway& doorway = doorways[d];
        int found = 0;
        for (std::size_t r = firstRoom; r < rooms.size(); ++r) {
            Room& room = rooms[r];
            if (!Contains(room.min, room.max, doorway.from, tolerance) ||
                !Contains(room.min, room.max, doorway.to, tolerance))
                continue;
            // On the room's edge, not across its floor.
            const Vec2 middle = (doorway.from + doorway.to) * 0.5F;
            if (Contains(room.min, room.max, middle, -tolerance)) continue;
            // Two rooms are kept but the count goes on, so that a third one shows up in the check
            // below.
            if (found < 2) doorway.rooms[found] = r;
            ++found;
            room.doorways.push_back(d);
        }
        // The outside is put in second place, so testing `rooms[1]` is enough to find a way out,
        // and `rooms[0]` is then the room within.
        if (found == 1) doorway.rooms[1] = outside;
        // A doorway that leads anywhere but into one other room or the outside could show what this cannot
        // follow.
        if (found != 1 && found != 2) understood = false;
    }
    // The rooms of a building with a way out are its inside, which is seen from outside through that way
    // alone, even those that no doorway reaches.
    const bool hasWayOut =
        std::any_of(doorways.begin() + static_cast<std::ptrdiff_t>(firstDoorway), doorways.end(),
                    [](const Doorway& doorway) { return doorway.rooms[1] == outside; });
    for (std::size_t r = firstRoom; hasWayOut && r < rooms.size(); ++r) enclosed.push_back(r);
}

Sight Plan::From(Vec3 eye3, float reach) const {
    Sight sight;
    if (!understood) return sight;
    const Vec2 eye{eye3.x, eye3.z};
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        // Overlapping margins can make several rooms match, as in a doorway. Each is entered with
        // no half-planes, which means that it is seen whole.
        if (Contains(rooms[r].min, rooms[r].max, eye, nearWall))
            sight.regions.push_back({r, rooms[r].min, rooms[r].max, {}});
    }
    if (sight.regions.empty()) return LookIn(eye3, reach);
    sight.everything = false;
    std::vector<std::size_t> passed;
    // A copy, because `LookThrough` appends to `sight.regions` and may move its elements while
    // `start` still refers to one.
    const std::vector<Region> starts = sight.regions;
    bool outward = false;
    // The call stands before `||`, or the first way out would keep the remaining rooms from being
    // searched.
    for (const Region& start : starts) outward = LookThrough(sight, start, passed, eye, reach) || outward;
    if (!outward) return sight;

    // Out there it sees what an eye outside sees, and the insides of other buildings through their doorways.
    Sight out = LookIn(eye3, reach);
    // No enclosed room rises above the eye, so nothing limits the view out there.
    if (out.everything) return out;
    sight.enclosed = std::move(out.enclosed);
    std::ranges::move(out.regions, std::back_inserter(sight.regions));
    return sight;
}

Sight Plan::LookIn(Vec3 eye3, float reach) const {
    Sight sight;
    // Rooms that no doorway leads out of are seen from outside by nobody meant to be there.
    for (const std::size_t r : enclosed) {
        // A room whose top is not above the eye hides nothing from it, and is left out.
        if (rooms[r].top > eye3.y) sight.enclosed.push_back({rooms[r].min, rooms[r].max, rooms[r].top});
    }
    if (sight.enclosed.empty()) return sight;
    sight.everything = false;
    const Vec2 eye{eye3.x, eye3.z};
    std::vector<std::size_t> passed;
    for (std::size_t d = 0; d < doorways.size(); ++d) {
        const Doorway& doorway = doorways[d];
        if (doorway.rooms[1] != outside) continue;
        const Room& room = rooms[doorway.rooms[0]];
        // A point on the outer side of the doorway.
        const Vec2 outer = 2.0F * doorway.from - (room.min + room.max) * 0.5F;
        const auto within = Beyond(doorway, outer, {}, eye, reach);
        if (!within) continue;
        const Region region{doorway.rooms[0], room.min, room.max, *within};
        sight.regions.push_back(region);
        // The doorway looked in through counts as passed, so the search does not turn back out of
        // it.
        passed.assign({d});
        LookThrough(sight, region, passed, eye, reach);
    }
    return sight;
}

// Goes depth first from room to room, adds a region for each view into one, and returns whether
// some line of sight gets outside. A room can be added more than once, with a different wedge for
// each way in. `from` must not refer into `sight.regions`, which grows here.
bool Plan::LookThrough(Sight& sight, const Region& from, std::vector<std::size_t>& passed, Vec2 eye,
                       float reach) const {
    bool outward = false;
    const Room& here = rooms[from.room];
    for (const std::size_t d : here.doorways) {
        // A straight line crosses each doorway's line once at most.
        if (std::ranges::find(passed, d) != passed.end()) continue;
        const Doorway& doorway = doorways[d];
        const std::size_t next = doorway.rooms[0] == from.room ? doorway.rooms[1] : doorway.rooms[0];
        const bool seenWhole = std::ranges::any_of(sight.regions, [&](const Region& region) {
            return region.room == next && region.within.empty();
        });
        if (seenWhole) continue;

        const auto within = Beyond(doorway, (here.min + here.max) * 0.5F, from.within, eye, reach);
        if (!within) continue;
        if (next == outside) {
            outward = true;
            continue;
        }
        const Region region{next, rooms[next].min, rooms[next].max, *within};
        sight.regions.push_back(region);
        passed.push_back(d);
        outward = LookThrough(sight, region, passed, eye, reach) || outward;
        // Passed doorways belong to the current path alone; another path may use this one again.
        passed.pop_back();
    }
    return outward;
}

// Narrows the view to what shows through one doorway, or returns nothing if none of it does. A
// point is inside a `HalfPlane` when its dot product with the normal is at least the offset.
std::optional<std::vector<Plan::HalfPlane>> Plan::Beyond(const Doorway& doorway, Vec2 nearSide,
                                                         const std::vector<HalfPlane>& within, Vec2 eye,
                                                         float reach) const {
    const Vec2 run = doorway.to - doorway.from;
    Vec2 across = glm::normalize(Vec2(-run.y, run.x));
    // Turned away from the near side, so that the half-plane holds what lies past the doorway. An
    // eye on its line or already past it does not look through.
    if (glm::dot(across, nearSide - doorway.from) > 0) across = -across;
    const HalfPlane beyond{across, glm::dot(across, doorway.from)};
    if (glm::dot(across, eye) >= beyond.offset) return std::nullopt;

    // The part of the doorway that the wedge so far takes in.
    float first = 0;
    float last = 1;
    for (const HalfPlane& side : within) {
        const float start = glm::dot(side.normal, doorway.from) - side.offset;
        const float end = glm::dot(side.normal, doorway.to) - side.offset;
        // `start` and `end` are the ends' distances from the wedge's side, negative when outside.
        // With -1 and 3 the crossing is at -1 / (-1 - 3) = 0.25, which becomes `first`. With both
        // outside, -1 makes the piece empty.
        if (start < 0 && end < 0)
            last = -1;
        else if (start < 0)
            first = std::max(first, start / (start - end));
        else if (end < 0)
            last = std::min(last, start / (start - end));
    }
    const Vec2 a = doorway.from + run * first;
    const Vec2 b = doorway.from + run * last;
    if (last <= first || DistanceToSegment(eye, a, b) > reach) return std::nullopt;

    const auto edge = [&](Vec2 through, Vec2 inside) {
        // At right angles to the line from the eye through one end, then flipped to take in the
        // other end. From (0, 0) through a doorway from (4, -1) to (4, 1), the point (8, 1) is
        // seen and (8, 3) is not.
        Vec2 normal = glm::normalize(Vec2(eye.y - through.y, through.x - eye.x));
        if (glm::dot(normal, inside - eye) < 0) normal = -normal;
        return HalfPlane{normal, glm::dot(normal, eye)};
    };
    // The ends of so narrow a gap are too close to tell the sides by, so all that lies beyond is
    // kept: more than can be seen, never less.
    if (glm::distance(a, b) < tolerance) return std::vector{beyond};
    // The earlier wedge is not carried along, as it has already cut the piece between `a` and `b`.
    return std::vector{beyond, edge(a, b), edge(b, a)};
}

}  // namespace engine
