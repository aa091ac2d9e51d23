#pragma once

#include <span>

#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/world/SceneObject.h"

namespace engine {

/// The bones of one figure. It only notes which moment of which clips is shown, and works the pose out when
/// something asks; the answer is the same whoever has asked before. See docs/figures.md.
///
/// The children of its child "Bones" are named after bones, and ride on them.
class Skeleton final : public Component {
public:
    /// One bone of one skeleton.
    class Joint final : public PoseDriver {
    public:
        Joint(Skeleton& owner, std::size_t number) : skeleton(&owner), bone(number) {}

        /// That on which this very object rides, or which follows it; else none.
        static Joint* Of(const SceneObject& object);

        /// A loose bone follows its object, as in a ragdoll, instead of leading it.
        bool IsLoose() const { return loose; }
        void SetLoose(bool on);
        /// Tells that the object of a loose bone has moved.
        void Follow() { skeleton->Invalidate(); }

        const Skeleton& GetSkeleton() const { return *skeleton; }
        std::size_t Number() const { return bone; }
        const Rig::Bone& Bone() const { return skeleton->rig->bones[bone]; }

    private:
        friend class Skeleton;

        Pose DrivenPose() const override;

        Skeleton* skeleton;
        std::size_t bone;
        Ref<SceneObject> object;
        bool loose = false;
    };

    static void Describe(Type<Skeleton>& type);
    void Validate() const override;

    /// On this object or the nearest one above it; else none.
    static Skeleton* Above(const SceneObject& object);

    const Asset<Rig>& GetRig() const { return rig; }

    /// The clips must live for as long as they are shown.
    void Show(std::span<const ClipSample> shown);
    /// For baking: fails at a track whose bone the rig lacks.
    void Check(const Clip& clip) const;

    /// Of each bone, in its object's space.
    std::span<const Pose> Poses() const;

    /// A box in the world that is found without posing. It holds every point that is fixed to a bone, and
    /// whose distance from the bone's joint, plus the bone's `span`, is at most `reach`.
    Bounds Around(float reach) const;

private:
    /// For each bone and channel of a `BoneTrack`, the change from rest.
    using Changes = std::array<Vec3, Rig::mostBones * BoneTrack::channelCount>;

    /// Where in `Changes` each bone track of a clip goes.
    struct Binding {
        const Clip* clip;
        std::vector<std::optional<std::uint8_t>> places;
    };

    void OnCreate() override;
    void SetRig(Asset<Rig> next);
    void Invalidate();
    const Binding& BindingOf(const Clip& clip) const;
    void Lay(const ClipSample& sample, Changes& changes) const;
    void Blend(Changes& changes) const;

    Asset<Rig> rig;
    std::vector<Joint> joints;  ///< One for each bone, from its creation on.
    std::vector<ClipSample> samples;
    float farthestShift = 0;  ///< Of all the samples together, as in `Clip`.
    float mostGrowth = 1;
    int looseBones = 0;

    mutable std::vector<Binding> bindings;
    mutable std::vector<Pose> poses;
    mutable bool posed = false;
    mutable bool ridersPosed = false;  ///< An object has taken its pose, and must hear of the next change.
};

}  // namespace engine
