/*
 * Reads an anchor from a node, which holds a list of two or four numbers or one of the names
 * below, and brings each form to a box.
 */
#include "engine/ui/Anchor.h"

#include "engine/base/Text.h"
#include "engine/world/Reflect.h"

namespace engine {
namespace {

// Each box is left, bottom, right, top. A point has equal corners, and an edge has no extent in
// one direction.
constexpr std::pair<std::string_view, Vec4> namedAnchors[] = {
    {"fill", {0, 0, 1, 1}},       {"center", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},
    {"right", {1, 0.5, 1, 0.5}},  {"bottom", {0.5, 0, 0.5, 0}},     {"top", {0.5, 1, 0.5, 1}},
    {"bottomLeft", {0, 0, 0, 0}}, {"bottomRight", {1, 0, 1, 0}},    {"topLeft", {0, 1, 0, 1}},
    {"topRight", {1, 1, 1, 1}},   {"leftEdge", {0, 0, 0, 1}},       {"rightEdge", {1, 0, 1, 1}},
    {"bottomEdge", {0, 0, 1, 0}}, {"topEdge", {0, 1, 1, 1}},
};

Vec4 ReadBox(const Node& node) {
    if (node.IsList()) {
        if (node.items.size() != 2) return ReadAs<Vec4>(node);
        const auto point = ReadAs<Vec2>(node);
        return {point, point};
    }
    // Gathered only for the suggestion in the failure message.
    std::vector<std::string_view> names;
    for (const auto& [name, box] : namedAnchors) {
        if (name == node.Text()) return box;
        names.push_back(name);
    }
    node.Fail("'{}' is no anchor; {}", node.text, Suggest(node.text, names));
}

}  // namespace

void Anchor::Read(const Node& node, const Reader& /*reader*/) {
    const Vec4 box = ReadBox(node);
    *this = {{box.x, box.y}, {box.z, box.w}};
}

}  // namespace engine
