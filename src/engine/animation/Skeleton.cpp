/*
 * Ties a rig to the scene: it creates a joint for each bone, lets the children of "Bones" be
 * driven by them, and notes the samples to show. `Show`, `Follow` and `SetLoose` only mark the
 * pose as outdated through `Invalidate`. The pose is worked out when a rider, or a box around
 * loose bones, asks for it.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr std::string_view holderName = "Bones";

}  // namespace

Skeleton::Joint* Skeleton::Joint::Of(const SceneObject& object) {
    const SceneObject* holder = object.Parent();
    if (!holder || holder->Name() != holderName || !holder->Parent()) return nullptr;
    auto* skeleton = holder->Parent()->Find<Skeleton>();
    if (!skeleton) return nullptr;
    const auto found =
        std::ranges::find(skeleton->joints, &object, [](const Joint& joint) { return joint.object.Get(); });
    return found != skeleton->joints.end() ? &*found : nullptr;
}

// Needs a joint that has an object, as one found by `Of` does. The early return keeps `looseBones`
// right when the same value is set twice.
void Skeleton::Joint::SetLoose(bool on) {
    if (on == loose) return;
    object->SetDriver(on ? nullptr : this);
    loose = on;
    skeleton->looseBones += on ? 1 : -1;
    skeleton->Invalidate();
}

Pose Skeleton::Joint::DrivenPose() const {
    // Noted at each read, so that the next `Invalidate` tells the riders.
    skeleton->ridersPosed = true;
    return skeleton->Poses()[bone];
}

void Skeleton::Describe(Type<Skeleton>& type) { type.PROPERTY(rig, GetRig, SetRig); }

void Skeleton::SetRig(Asset<Rig> next) {
    if (!Object().IsDormant()) throw Fault("the rig of a skeleton cannot be replaced");
    rig = std::move(next);
}

void Skeleton::Validate() const {
    if (!rig) throw Fault("a skeleton needs a rig");
    const SceneObject* holder = Object().FindChild(holderName);
    if (!holder) return;
    // Riders take poses in the space of the skeleton's object but are children of the holder, so
    // the two spaces must be the same.
    if (holder->LocalPose().Matrix() != Mat4(1))
        throw Fault("\"{}\" cannot be moved, turned or scaled", holderName);
    for (const auto& rider : holder->Children()) rig->IndexOf(rider->Name());
}

void Skeleton::Check(const Clip& clip) const {
    for (const BoneTrack& track : clip.bones) track.track.path.Blame([&] { rig->IndexOf(track.bone); });
}

Skeleton* Skeleton::Above(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (auto* skeleton = above->Find<Skeleton>()) return skeleton;
    }
    return nullptr;
}

void Skeleton::OnCreate() {
    joints.reserve(rig->bones.size());
    // All joints exist before the address of one is given to a rider as its driver. The vector
    // must not grow after that, or the addresses would change.
    for (std::size_t bone = 0; bone < rig->bones.size(); ++bone) joints.emplace_back(*this, bone);
    const SceneObject* holder = Object().FindChild(holderName);
    if (!holder) return;
    for (const auto& rider : holder->Children()) {
        Joint& joint = joints[rig->IndexOf(rider->Name())];
        if (joint.object) throw Fault("two objects are named after the bone \"{}\"", rider->Name());
        joint.object = *rider;
        rider->SetDriver(&joint);
    }
}

void Skeleton::Show(std::span<const ClipSample> shown) {
    // The samples are copied, so the caller's span may be temporary; the clips they point to are
    // not.
    samples.assign(shown.begin(), shown.end());
    farthestShift = 0;
    mostGrowth = 1;
    for (const ClipSample& sample : samples) {
        // Bounds for all samples at once: shifts of 0.2 and 0.3 allow 0.5, and growths of 1.5 and
        // 2 allow 3.
        farthestShift += sample.clip->farthestShift;
        mostGrowth *= sample.clip->mostGrowth;
    }
    Invalidate();
}

void Skeleton::Invalidate() {
    posed = false;
    // Clearing the flag makes further changes cheap until a rider reads its pose again. Loose
    // bones are skipped below, since their objects lead.
    if (!std::exchange(ridersPosed, false)) return;
    for (const Joint& joint : joints) {
        if (SceneObject* rider = joint.loose ? nullptr : joint.object.Get()) rider->MarkMoved();
    }
}

Bounds Skeleton::Around(float reach) const {
    const Pose& pose = Object().WorldPose();
    Bounds centers;
    // While no bone is loose, the first joint is center enough, because `reach` includes each
    // bone's span. Loose bones can be anywhere, so then every bone's position counts, which needs
    // the poses.
    if (looseBones == 0) {
        centers.Include(pose.Apply(rig->bones.front().at));
    } else {
        for (const Pose& bone : Poses()) centers.Include(pose.Apply(bone.position));
    }
    const Vec3 scale = glm::abs(pose.scale);
    // With a reach of 1, a shift of 0.5, a growth of 2 and a scale of (1, -3, 1), the radius is
    // 1.5 * 2 * 3 = 9.
    const float radius = (reach + farthestShift) * mostGrowth * std::max({scale.x, scale.y, scale.z});
    return {centers.min - radius, centers.max + radius};
}

}  // namespace engine
