#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/TriggerListener.h"
#include "game/Prelude.h"

// How a shot rings on indoors. Tail 0 is the open air, which the shot's own clip has; 1 is a room, 2 a hall.

namespace game {

/// Once the player has entered its volume, shots have a room's tail wherever he goes.
class ChekRoom final : public Component, public TriggerListener {
public:
    /// The one in force.
    static inline Ref<ChekRoom> current;
    static void Describe(Type<ChekRoom>& type);

    /// Shots are in the open again, until the next entry.
    void StopSnapInstance();

    int SwitchGunTail = 0;  ///< A level that is all indoors sets 1, and needs no volume.

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// While the player is in its volume, shots have its tail, whatever `ChekRoom` says.
class TailGunScript final : public Component, public TriggerListener {
public:
    /// The one that he is in.
    static inline Ref<TailGunScript> current;
    static void Describe(Type<TailGunScript>& type);

    int ParametrTail = 0;

private:
    void Validate() const override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// On every gun: the clip of its shot calls `RevolverShot`, which adds the tail of the place.
class RevolverShotScript final : public Component {
public:
    static void Describe(Type<RevolverShotScript>& type);

    void RevolverShot();

private:
    Ref<AudioSource> tailSound;
};

}  // namespace game
