/*
 * Builds a rig from a map of bones, in the order in which they are written. Each entry is read and
 * checked against the bones attached so far, then attached, and a left bone without a written
 * counterpart brings its mirror image along at once. Because parents are looked up among the
 * attached bones, a parent always has a lower index than its children, and code that walks the
 * bones in order relies on that.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view left = "Left ";
constexpr std::string_view right = "Right ";
constexpr float usualLimit = 30;

struct WrittenBone {
    static void Describe(Type<WrittenBone>& type) { type.FIELD(parent).FIELD(at).FIELD(tip).FIELD(limits); }

    std::string parent;
    Vec3 at{0};
    std::optional<Vec3> tip;
    List<Vec3> limits;
};

Rig::Bone ReadBone(const Node& entry, const Rig& rig) {
    auto written = ReadAs<WrittenBone>(entry);
    // Fails in both directions: a first bone with a parent, and a later bone without one.
    if (written.parent.empty() != rig.bones.empty()) entry.Fail("every bone but the first needs a parent");
    if (written.limits.empty()) written.limits = {Vec3(-usualLimit), Vec3(usualLimit)};
    if (written.limits.size() != 2 || glm::any(glm::greaterThan(written.limits[0], written.limits[1])))
        entry.Fail("limits are [[least x, y, z], [most x, y, z]]");
    // A tip equal to the joint stands for "not given", which `Attach` looks for.
    Rig::Bone bone{entry.key,         std::nullopt,     written.at, written.tip.value_or(written.at),
                   written.limits[0], written.limits[1]};
    if (!written.parent.empty()) bone.parent = rig.IndexOf(written.parent);
    return bone;
}

// The parent is mirrored by name too, so the image of "Left Hand" on "Left Arm" needs "Right Arm"
// in the rig already. A parent without a side is shared.
Rig::Bone MirrorImage(const Rig::Bone& bone, const Rig& rig) {
    const Vec3 first = bone.leastTurn * mirroredTurn;
    const Vec3 second = bone.mostTurn * mirroredTurn;
    // A change of sign swaps the limits: -10 to 40 about y becomes 10 to -40, which `min` and
    // `max` put back in order as -40 to 10.
    return {OtherSide(bone.name),    rig.IndexOf(OtherSide(rig.bones[bone.parent.value_or(0)].name)),
            bone.at * mirroredShift, bone.tip * mirroredShift,
            glm::min(first, second), glm::max(first, second)};
}

void Attach(Rig& rig, Rig::Bone bone) {
    if (bone.parent) {
        Rig::Bone& parent = rig.bones[*bone.parent];
        // Lengths add up along the chain, as if it were stretched straight, so no turn can exceed
        // the sum.
        bone.span = parent.span + glm::distance(parent.at, bone.at);
        // The first child away from the joint gives a parent its missing tip; later children leave
        // it alone.
        if (parent.tip == parent.at) parent.tip = bone.at;
    }
    rig.bones.push_back(std::move(bone));
}

}  // namespace

Rig Rig::Parse(const AssetFile& file) { return From(Node::Parse(file.bytes, file.name)); }

Rig Rig::From(const Node& written) {
    Rig rig;
    for (const Node& entry : written.Entries()) {
        entry.Blame([&] {
            const Bone bone = ReadBone(entry, rig);
            Attach(rig, bone);
            if (bone.name.starts_with(left) && !written.Find(OtherSide(bone.name)))
                Attach(rig, MirrorImage(bone, rig));
        });
    }
    // Mirror images count as well. `Skeleton` sizes its arrays by this limit.
    if (rig.bones.empty() || rig.bones.size() > mostBones)
        written.Fail("a rig has 1 to {} bones, not {}", mostBones, rig.bones.size());
    return rig;
}

std::optional<std::size_t> Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return static_cast<std::size_t>(found - bones.begin());
}

std::size_t Rig::IndexOf(std::string_view name) const {
    if (const std::optional<std::size_t> index = Find(name)) return *index;
    std::vector<std::string_view> known;
    known.reserve(bones.size());
    for (const Bone& bone : bones) known.push_back(bone.name);
    throw Fault("unknown bone '{}'; {}", name, Suggest(name, known));
}

std::string OtherSide(std::string_view bone) {
    if (bone.starts_with(left)) return std::string(right).append(bone.substr(left.size()));
    if (bone.starts_with(right)) return std::string(left).append(bone.substr(right.size()));
    return std::string(bone);
}

}  // namespace engine
