/*
 * Builds solids by placing a cross-section at a row of slices and skinning the rings. The turned
 * solids reduce to a profile of radius and height for Revolve, and Loft gives its slices width,
 * depth and shift; both ways end in Stack, which builds along y and then lays the result along
 * `axis`. Tube sweeps along a path instead and goes straight to Skin. Profiles may run up or down
 * and rings may shrink to a point, as Skin turns the faces outward and AddTriangle leaves out what
 * collapses.
 */
#include <algorithm>

#include "bake/models/Curves.h"
#include "bake/models/Solids.h"

namespace bake::models {
namespace {

constexpr int usualSides = 10;

/// One slice across a loft: its place on the axis, and how the outline is stretched and shifted there.
struct Section {
    float height;
    Vec2 size;
    Vec2 shift{0};
};

/// The part's cross-section at a radius of 1, unless it draws its own `outline`.
Outline CrossSection(const Node& part, int sides = usualSides) {
    if (const Node* outline = part.Find("outline")) return ReadOutline(*outline);
    Outline outline = Circle(1, CountOr(part, "sides", sides, 3));
    const float square = ValueOr(part, "square", 0.0F);
    const float star = ValueOr(part, "star", 1.0F);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2& point = outline[i];
        // Blends toward the edge of the square around the circle: at 1, (0.71, 0.71) becomes (1,
        // 1), and at 0.5 about (0.85, 0.85).
        point = glm::mix(point, point / std::max(std::abs(point.x), std::abs(point.y)), square);
        // With 10 sides, a star below 1 pulls in every second point and leaves five tips.
        if (i % 2 == 1) point *= star;
    }
    return outline;
}

Shape Stack(const Node& part, const Outline& outline, const std::vector<Section>& sections) {
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : outline) {
            // A size below 0 would carry the outline through the axis and out the other side, so
            // it shrinks to a point instead.
            const Vec2 placed = point * glm::max(section.size, 0.0F) + section.shift;
            ring.emplace_back(placed.x, section.height, placed.y);
        }
    }
    Shape shape = Skin(rings);
    LayAlong(shape, ValueOr(part, "axis", Axis::y));
    return shape;
}

/// `profile` holds pairs of radius and height.
Shape Revolve(const Node& part, const Outline& profile) {
    std::vector<Section> sections;
    for (const Vec2 point : profile) sections.push_back({point.y, Vec2(point.x)});
    return Stack(part, CrossSection(part), sections);
}

int CurvePieces(const Node& part) { return CountOr(part, "curve", 1, 1); }

}  // namespace

Shape Cylinder(const Node& part) {
    const auto n =
        ReadNumbers(part.At("cylinder"), 2, 3, "[radius, length] or [first radius, last radius, length]");
    const float first = n.front();
    // With two numbers this is the first radius again, with three it is the second number.
    const float last = n[n.size() - 2];
    const float half = n.back() / 2;
    // Held to the radii and half the length, so that the two bevels cannot overlap. For [0.5, 2]
    // and a bevel of 0.1 the profile is (0.4, -1), (0.5, -0.9), (0.5, 0.9), (0.4, 1).
    const float bevel = std::max(0.0F, std::min({ValueOr(part, "bevel", 0.0F), first, last, half}));
    return Revolve(
        part, {{first - bevel, -half}, {first, bevel - half}, {last, half - bevel}, {last - bevel, half}});
}

Shape Cone(const Node& part) {
    const auto n = ReadNumbers(part.At("cone"), 2, 2, "[radius, length]");
    return Revolve(part, {{n[0], -n[1] / 2}, {0, n[1] / 2}});
}

Shape Sphere(const Node& part) {
    // By default 10 sides give 6 rings: steps of 30 degrees from pole to pole against 36 around.
    const int rings = CountOr(part, "rings", (CountOr(part, "sides", usualSides, 3) + 2) / 2, 2);
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = glm::radians(180 * static_cast<float>(i) / static_cast<float>(rings));
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    Shape shape = Revolve(part, profile);
    // The revolved sphere has a radius of 1, so these are radii. They apply after the laying along
    // `axis`, to the final x, y and z.
    Move(shape, {.scale = ReadTriple(part.At("sphere"))});
    return shape;
}

Shape Torus(const Node& part) {
    const auto n = ReadNumbers(part.At("torus"), 2, 2, "[radius of the ring, radius of its wire]");
    Outline profile = Circle(n[1], CountOr(part, "rings", 6, 3));
    for (Vec2& point : profile) point.x += n[0];
    // Repeats the first point exactly, which tells Skin that the surface closes and needs no caps.
    profile.push_back(profile.front());
    return Revolve(part, profile);
}

Shape Lathe(const Node& part) {
    Outline profile;
    for (const Node& point : ReadList(part.At("lathe"), 2)) profile.push_back(ReadAs<Vec2>(point));
    return Revolve(part, Spline(profile, CurvePieces(part)));
}

Shape Loft(const Node& part) {
    constexpr std::string_view form = "[place, width, depth] or [place, width, depth, shift, shift]";
    std::vector<Vec3> sizes;
    Outline shifts;
    for (const Node& section : ReadList(part.At("loft"), 2)) {
        std::vector<float> n = ReadNumbers(section, 3, 5, form);
        n.resize(5);
        sizes.emplace_back(n[1], n[2], n[0]);
        shifts.emplace_back(n[3], n[4]);
    }
    sizes = Spline(sizes, CurvePieces(part));
    // Has as many points and pieces as the sizes, so that one index fits both.
    shifts = Spline(shifts, CurvePieces(part));

    const Outline outline = CrossSection(part, 8);
    Bounds bounds;
    for (const Vec2 point : outline) bounds.Include({point, 0});
    std::vector<Section> sections;
    sections.reserve(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Dividing by the outline's own extent makes width and depth true sizes: an outline 2 wide
        // is stretched by 1.5 for a width of 3.
        sections.push_back({sizes[i].z, Vec2(sizes[i]) / Vec2(bounds.Size()), shifts[i]});
    }
    return Stack(part, outline, sections);
}

Shape Tube(const Node& part) {
    // A drawn outline keeps its own size by default; the radius is then a factor on it.
    const float radius = PositiveOr(part, "radius", part.Find("outline") ? 1.0F : 0.02F);
    std::vector<Vec4> path;
    for (const Node& point : ReadList(part.At("tube"), 2)) {
        const auto n = ReadNumbers(point, 3, 4, "[x, y, z] or [x, y, z, radius]");
        path.emplace_back(n[0], n[1], n[2], n.size() > 3 ? n[3] : radius);
        // Equal places give no direction to sweep along, even if their radii differ.
        if (path.size() > 1 && Direction(Vec3(path.back() - path[path.size() - 2])) == Vec3(0)) {
            point.Fail("this point repeats the one before it");
        }
    }
    path = Spline(path, CurvePieces(part));

    const Outline outline = CrossSection(part, 6);
    Vec3 in = Direction(Vec3(path[1] - path[0]));
    Quat frame = LookRotation(in).value_or(Quat(1, 0, 0, 0));
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 out = i + 1 < path.size() ? Direction(Vec3(path[i + 1] - path[i])) : in;
        // Each ring lies in the plane that halves its bend, so the tube keeps its thickness there.
        const Vec3 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.2F);
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : outline) {
            const Vec3 spoke = frame * Vec3(point * std::max(path[i].w, 0.0F), 0);
            // Slides the point along the incoming direction onto that plane. In a right angle from
            // x to y the mitre is (1, 1, 0), so a spoke of (0, r, 0) moves back by r. The
            // divisor's floor of 0.2 limits the slide where the path nearly doubles back.
            ring.push_back(Vec3(path[i]) + spoke - in * glm::dot(spoke, mitre));
        }
        // Turns the frame by the bend alone, after this ring has used it, so that the outline does
        // not twist about the path.
        frame = Quat(in, out) * frame;
        in = out;
    }
    return Skin(rings);
}

}  // namespace bake::models
