#pragma once

#include "engine/graphics/Texture.h"
#include "engine/particles/Emitter.h"
#include "engine/world/Component.h"

namespace engine {

/// An effect such as blood, sparks, smoke or snow. It moves in game time. The simulation only notes when and
/// where it was played; its particles are worked out when they are drawn, and never touch the world's dice.
class Particles final : public Component {
public:
    static void Describe(Type<Particles>& type);
    void Validate() const override;

    /// Sets off the bursts and begins to emit. Does nothing while it is emitting already, or hidden.
    void Play();
    /// Ends the emitting. What is in the air lives out its life; hiding the object ends that too.
    void Stop();
    /// From `Play` until `Stop`, or until its last particle is gone.
    bool IsPlaying() const;

    /// Each particle that there is now, in the world's space.
    void ForEach(FunctionRef<void(const Emitter&, const Particle&)> visit) const;
    bool IsIdle() const { return runs.empty(); }

    Asset<Texture> texture;         ///< Square pictures, side by side.
    List<Emitter> emitters;         ///< Later ones are drawn over earlier ones.
    std::optional<float> duration;  ///< Seconds for which the rates hold. None: until `Stop`.
    bool playOnEnable = true;
    bool destroyWhenDone = false;  ///< Its object, once its last particle is gone.
    bool local = false;            ///< The particles move with the object, and do not stay behind.
    /// Weather: it has been going on for ever, and is repeated every so many metres to fill the ball of that
    /// diameter around the eye, except inside a `Shelter`.
    std::optional<float> aroundEye;

private:
    /// From one `Play` to the end of its emitting.
    struct Run {
        double start;
        double end;
        std::uint64_t seed;
    };
    /// Where the object has stood since that time.
    struct Stay {
        double since;
        Pose pose;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    double Now() const;
    float EmittingSeconds() const;
    void NoteStay();
    Pose BirthplaceAt(double time) const;
    void ForEachOf(const Emitter& emitter, const Run& run, std::uint64_t seed,
                   FunctionRef<void(const Emitter&, const Particle&)> visit) const;

    std::vector<Run> runs;
    std::vector<Stay> trail;
    float afterlife = 0;  ///< How long after a run's end its last particle may live.
    bool stopped = false;
};

}  // namespace engine
