#include "engine/renderer/Plan.h"

#include <algorithm>

#include "engine/geometry/Model.h"

namespace engine {
namespace {

/// Metres. Places in a plan are read to within this.
constexpr float tolerance = 0.01F;
/// An eye this near the line between two rooms may see into both: it stands in a doorway, or a camera
/// reaches into the wall, which is 0.4 thick.
constexpr float nearWall = 0.45F;

bool Contains(Vec2 min, Vec2 max, Vec2 point, float margin) {
    return glm::all(glm::greaterThanEqual(point, min - margin)) &&
           glm::all(glm::lessThanEqual(point, max + margin));
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    const float along = glm::clamp(glm::dot(point - from, run) / glm::dot(run, run), 0.0F, 1.0F);
    return glm::distance(point, from + run * along);
}

}  // namespace

void Plan::Add(const Model& model, const Pose& pose) {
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
                    return glm::all(
                        glm::lessThan(glm::min(glm::abs(at - min), glm::abs(at - max)), Vec2(tolerance)));
                });
                if (!square) understood = false;
                const bool known = std::any_of(
                    rooms.begin() + static_cast<std::ptrdiff_t>(firstRoom), rooms.end(),
                    [&](const Room& room) { return isNear(room.min, min) && isNear(room.max, max); });
                if (!known) rooms.push_back({min, max, {}});
            } else if (std::abs(normal.y) < tolerance && std::min(max.x - min.x, max.y - min.y) < tolerance) {
                const bool known =
                    std::any_of(doorways.begin() + static_cast<std::ptrdiff_t>(firstDoorway), doorways.end(),
                                [&](const Doorway& doorway) {
                                    return isNear(doorway.from, min) && isNear(doorway.to, max);
                                });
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
            if (found < 2) doorway.rooms[found] = r;
            ++found;
            room.doorways.push_back(d);
        }
        // A doorway that leads anywhere but into one other room could show what this cannot follow.
        if (found != 2) understood = false;
    }
}

Sight Plan::From(Vec3 eye3, float reach) const {
    Sight sight;
    if (!understood) return sight;
    const Vec2 eye{eye3.x, eye3.z};
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        if (Contains(rooms[r].min, rooms[r].max, eye, nearWall))
            sight.regions.push_back({r, rooms[r].min, rooms[r].max, {}});
    }
    if (sight.regions.empty()) return sight;
    sight.everything = false;
    std::vector<std::size_t> passed;
    const std::vector<Region> starts = sight.regions;
    for (const Region& start : starts) LookThrough(sight, start, passed, eye, reach);
    return sight;
}

void Plan::LookThrough(Sight& sight, const Region& from, std::vector<std::size_t>& passed, Vec2 eye,
                       float reach) const {
    for (const std::size_t d : rooms[from.room].doorways) {
        // A straight line crosses each doorway's line once at most.
        if (std::ranges::find(passed, d) != passed.end()) continue;
        const Doorway& doorway = doorways[d];
        const std::size_t next = doorway.rooms[0] == from.room ? doorway.rooms[1] : doorway.rooms[0];
        const bool seenWhole = std::ranges::any_of(sight.regions, [&](const Region& region) {
            return region.room == next && region.within.empty();
        });
        if (seenWhole) continue;

        const Vec2 run = doorway.to - doorway.from;
        Vec2 across = glm::normalize(Vec2(-run.y, run.x));
        if (glm::dot(across, (rooms[next].min + rooms[next].max) * 0.5F - doorway.from) < 0) across = -across;
        const HalfPlane beyond{across, glm::dot(across, doorway.from)};
        if (glm::dot(across, eye) >= beyond.offset) continue;

        // The part of the doorway that the wedge so far takes in.
        float first = 0;
        float last = 1;
        for (const HalfPlane& side : from.within) {
            const float start = glm::dot(side.normal, doorway.from) - side.offset;
            const float end = glm::dot(side.normal, doorway.to) - side.offset;
            if (start < 0 && end < 0)
                last = -1;
            else if (start < 0)
                first = std::max(first, start / (start - end));
            else if (end < 0)
                last = std::min(last, start / (start - end));
        }
        const Vec2 a = doorway.from + run * first;
        const Vec2 b = doorway.from + run * last;
        if (last <= first || DistanceToSegment(eye, a, b) > reach) continue;

        const auto edge = [&](Vec2 through, Vec2 inside) {
            Vec2 normal = glm::normalize(Vec2(eye.y - through.y, through.x - eye.x));
            if (glm::dot(normal, inside - eye) < 0) normal = -normal;
            return HalfPlane{normal, glm::dot(normal, eye)};
        };
        Region region{next, rooms[next].min, rooms[next].max,
                      glm::distance(a, b) < tolerance ? std::vector{beyond}
                                                      : std::vector{beyond, edge(a, b), edge(b, a)}};
        sight.regions.push_back(region);
        passed.push_back(d);
        LookThrough(sight, region, passed, eye, reach);
        passed.pop_back();
    }
}

bool Sight::Sees(const Bounds& box) const {
    if (everything) return true;
    const Vec2 low{box.min.x, box.min.z};
    const Vec2 high{box.max.x, box.max.z};
    return std::ranges::any_of(regions, [&](const Plan::Region& region) {
        if (glm::any(glm::greaterThan(low, region.max + tolerance)) ||
            glm::any(glm::lessThan(high, region.min - tolerance)))
            return false;
        return std::ranges::all_of(region.within, [&](const Plan::HalfPlane& side) {
            // The box's corner that lies farthest that way.
            const Vec2 corner = glm::mix(low, high, glm::greaterThan(side.normal, Vec2(0)));
            return glm::dot(side.normal, corner) >= side.offset - tolerance;
        });
    });
}

}  // namespace engine
