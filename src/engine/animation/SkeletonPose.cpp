/*
 * Works out the pose of all bones from the noted samples and keeps it until the skeleton is
 * invalidated. `Poses` has `Blend` gather the changes from rest, layer by layer, with `Lay`
 * writing one clip's tracks through its cached binding. It then turns the changes into poses, each
 * on top of its parent's.
 */
#include <algorithm>

#include "engine/animation/Skeleton.h"

namespace engine {

// Bindings are cached by the clip's address, so names are looked up once for each clip. The
// reference holds until another clip is bound.
const Skeleton::Binding& Skeleton::BindingOf(const Clip& clip) const {
    const auto found = std::ranges::find(bindings, &clip, &Binding::clip);
    if (found != bindings.end()) return *found;

    Binding& binding = bindings.emplace_back(Binding{&clip});
    for (const BoneTrack& track : clip.bones) {
        std::optional<std::uint8_t>& place = binding.places.emplace_back();
        // A track whose bone the rig lacks keeps an empty place, so that places and tracks share
        // their index; `Lay` skips it.
        if (const std::optional<std::size_t> bone = rig->Find(track.bone))
            place = *bone * BoneTrack::channelCount + static_cast<std::size_t>(track.channel);
    }
    return binding;
}

void Skeleton::Lay(const ClipSample& sample, Changes& changes) const {
    const Clip& clip = *sample.clip;
    const Binding& binding = BindingOf(clip);
    for (std::size_t i = 0; i < clip.bones.size(); ++i) {
        const std::optional<std::uint8_t> place = binding.places[i];
        if (!place) continue;
        const Vec3 change = clip.bones[i].Sample(clip, sample.time);
        changes[*place] = clip.additive ? changes[*place] + change : change;
    }
}

void Skeleton::Blend(Changes& changes) const {
    const std::size_t count = rig->bones.size() * BoneTrack::channelCount;
    std::fill_n(changes.begin(), count, Vec3(0));
    Changes below;
    Changes next;
    // The first sample must open a layer, as only that fills `below`. Each sample is laid over
    // what lies below its layer, then mixed into the layer so far: 2 mixed with 6 at weight 0.25
    // gives 3.
    for (const ClipSample& sample : samples) {
        if (sample.opensLayer) std::copy_n(changes.begin(), count, below.begin());
        // At full weight the mix would give just the new values, so they are laid in place.
        if (sample.opensLayer && sample.weight >= 1) {
            Lay(sample, changes);
            continue;
        }
        std::copy_n(below.begin(), count, next.begin());
        Lay(sample, next);
        for (std::size_t i = 0; i < count; ++i) changes[i] = glm::mix(changes[i], next[i], sample.weight);
    }
}

std::span<const Pose> Skeleton::Poses() const {
    if (posed) return poses;
    Changes changes;
    Blend(changes);
    const std::vector<Rig::Bone>& bones = rig->bones;
    poses.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (const SceneObject* leader =
                looseBones > 0 && joints[i].loose ? joints[i].object.Get() : nullptr) {
            leader->WorldPose();  // Only a pose that has been read reports its next change.
            // The holder of the riders is never moved, so a local pose is already in the
            // skeleton's space.
            poses[i] = leader->LocalPose();
            continue;
        }
        const auto change = [&](BoneTrack::Channel channel) {
            return changes[i * BoneTrack::channelCount + static_cast<std::size_t>(channel)];
        };
        Pose own{.position = bones[i].at + change(BoneTrack::Channel::position),
                 .scale = 1.0F + change(BoneTrack::Channel::scale)};
        if (const Vec3 turn = change(BoneTrack::Channel::rotation); turn != Vec3(0))
            own.rotation = FromEuler(turn);
        if (const std::optional<std::size_t> parent = bones[i].parent) {
            // Joints are written in the model, so the parent's is taken off first: a joint at
            // height 1.5 on a parent at 1 lies 0.5 from it. The parent's pose is ready, as parents
            // come first.
            own.position -= bones[*parent].at;
            own = poses[*parent] * own;
        }
        poses[i] = own;
    }
    posed = true;
    return poses;
}

}  // namespace engine
