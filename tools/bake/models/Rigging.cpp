/*
 * Ties facets to bones by name, then turns the names into weights for each corner. Tie only stores
 * recipe nodes on the facets; RigOf finds the one rig they name, and Weigh looks the names up in
 * it and measures distances. Weigh therefore needs corners that already lie in the rig's space.
 * JointsOf keeps the order of the rig's bones, since influences refer to bones by number.
 */
#include "bake/models/Rigging.h"

#include <algorithm>
#include <numeric>

#include "bake/models/Reading.h"

namespace bake::models {
namespace {

/// A bone's pull falls with this power of the distance. A limb then bends over about its own thickness.
constexpr float sharpness = 6;
// Keeps the pull finite for a point right on a bone, where 0 to a negative power would be infinite
// and the weights no longer numbers.
constexpr float nearest = 0.001F;

float DistanceTo(const Rig::Bone& bone, Vec3 point) {
    const Vec3 along = Direction(bone.tip - bone.at);
    // Clamped to the bone's ends: for a bone from y = 0 to 2, a point at y = 3 is measured from
    // the tip.
    const float reached =
        std::clamp(glm::dot(point - bone.at, along), 0.0F, glm::distance(bone.at, bone.tip));
    return glm::distance(point, bone.at + along * reached);
}

std::vector<std::size_t> BonesOf(const Facet& facet, const Rig& rig) {
    std::vector<std::size_t> bones;
    if (!facet.bones) {
        bones.resize(rig.bones.size());
        std::iota(bones.begin(), bones.end(), 0);
        return bones;
    }
    for (const Node& name : OneOrMany(*facet.bones))
        name.Blame(
            [&] { bones.push_back(rig.IndexOf(facet.otherSide ? OtherSide(name.Text()) : name.Text())); });
    // InfluenceAt reads the strongest pull, so it needs at least one bone.
    if (bones.empty()) facet.bones->Fail("expected a bone, or a list of them");
    return bones;
}

Influence InfluenceAt(Vec3 point, std::span<const std::size_t> bones, const Rig& rig) {
    std::vector<std::pair<float, std::uint8_t>> pulls;
    for (const std::size_t bone : bones)
        pulls.emplace_back(std::pow(DistanceTo(rig.bones[bone], point) + nearest, -sharpness), bone);
    std::ranges::sort(pulls, std::greater());
    // Pads with the strongest bone at no pull, so that a lone bone gets a second share of 0.
    pulls.resize(3, {0.0F, pulls.front().second});

    // Less the third's pull, so that nothing jumps where that takes the second's place.
    const float first = pulls[0].first - pulls[2].first;
    // Pulls of 10, 6 and 2 leave 8 and 4, a share of 4 / 12 for the second bone. Three equal pulls
    // leave nothing, hence the even split.
    const float second = pulls[1].first - pulls[2].first;
    return {{pulls[0].second, pulls[1].second}, first > 0 ? second / (first + second) : 0.5F};
}

}  // namespace

void Tie(Shape& shape, const Node& part) {
    const auto given = [&](std::string_view key) {
        const Node* node = part.Find(key);
        return node && !node->IsNone() ? std::make_shared<const Node>(*node) : nullptr;
    };
    const std::shared_ptr<const Node> rig = given("rig");
    const std::shared_ptr<const Node> bones = given("bone");
    if (!rig && !bones) return;
    for (Facet& facet : shape) {
        if (rig) facet.rig = rig;
        // Bones that are already set stay, whereas the rig above is replaced.
        if (facet.bones) continue;
        facet.bones = bones;
        // Mirroring done before the bone was named must not swap its side; only later mirroring
        // does.
        facet.otherSide = false;
    }
}

// The result belongs to the facets and lives no longer than they do. It is null if no facet has a
// rig.
const Node* RigOf(const Shape& shape) {
    const Node* rig = nullptr;
    for (const Facet& facet : shape) {
        if (!facet.rig) continue;
        if (rig && rig->Text() != facet.rig->Text())
            facet.rig->Fail("the model has the rig \"{}\" already", rig->text);
        rig = facet.rig.get();
    }
    return rig;
}

void Weigh(Shape& shape, const Rig& rig) {
    for (Facet& facet : shape) {
        const std::vector<std::size_t> bones = BonesOf(facet, rig);
        for (Corner& corner : facet.corners) corner.influence = InfluenceAt(corner.position, bones, rig);
    }
}

std::vector<Model::Joint> JointsOf(const Rig& rig) {
    std::vector<Model::Joint> joints;
    joints.reserve(rig.bones.size());
    for (const Rig::Bone& bone : rig.bones) joints.push_back({bone.name, bone.at});
    return joints;
}

}  // namespace bake::models
