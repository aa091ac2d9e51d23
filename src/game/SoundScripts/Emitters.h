#pragma once

#include "engine/physics/TriggerListener.h"
#include "game/SoundScripts/Fader.h"
#include "game/SoundScripts/Occlusion.h"

// The sounds of places and machines. Each plays through the `AudioSource` beside it.

namespace game {

/// Lets a source be heard while the player is in the object's volume.
class SoundZone : public TriggerListener {
public:
    bool IsInCollider = false;

protected:
    ~SoundZone() = default;

    void Attach(AudioSource& source);
    virtual void OnPlayerEnter() { fader.In(); }

    Fader fader;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A room's own tone.
class AudioEmmiter : public Component, public SoundZone {
public:
    static void Describe(Type<AudioEmmiter>& type);

private:
    void Validate() const override;
    void OnCreate() override { Attach(Object().Get<AudioSource>()); }
    void OnFrame() override { fader.Advance(DeltaTime()); }
};

/// The cleaning robot, which whirs, and greets whoever comes near.
class SweepoSoundScript final : public AudioEmmiter {
public:
    static void Describe(Type<SweepoSoundScript>& type);

private:
    void OnPlayerEnter() override;
};

/// Heard within its volume, and muffled by walls.
class AudioEmmiterWithOcclusion final : public Occludable, public SoundZone {
public:
    static void Describe(Type<AudioEmmiterWithOcclusion>& type);

    /// Its sound dies away for good.
    void LaborantSleep();

private:
    void Validate() const override;
    void OnCreate() override { Attach(Object().Get<AudioSource>()); }
    void OnFrame() override;
    void OnPlayerEnter() override;

    bool asleep = false;
};

/// Muffles its source behind walls, wherever the player is and whoever plays it.
class SimpleOcclusion final : public Occludable, public TriggerListener {
public:
    static void Describe(Type<SimpleOcclusion>& type);

private:
    void Validate() const override;
    void OnCreate() override { source = Object().Get<AudioSource>(); }
    void OnFrame() override { RayCast(*source); }
    void OnTriggerEnter(Collider& other) override;

    Ref<AudioSource> source;
    bool IsInCollider = false;  ///< The player has been in its volume.
};

/// Plays an event when something with one of its tags enters its volume.
class AudioObjectCollision final : public Component, public TriggerListener {
public:
    static void Describe(Type<AudioObjectCollision>& type);

    std::string soundEvent;

private:
    void Validate() const override;
    void OnTriggerEnter(Collider& other) override;

    List<std::string> collisionTag;
    // No event takes a parameter, so these three change nothing.
    bool useParameter = false;
    std::string parameterName;
    bool IsCheck = false;
};

}  // namespace game
