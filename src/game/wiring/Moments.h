#pragma once

#include "engine/physics/TriggerListener.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/wiring/Reaction.h"

namespace game {

/// `do` when a collider with the tag enters its object's volume, `else` when one leaves.
class WhenEntered : public Reaction, public TriggerListener {
public:
    static void Describe(Type<WhenEntered>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string tag = "Player";
};

/// `do` when its object is shown, `else` when it is hidden. The first time, it waits for its start, so that
/// the scene's managers are there.
class WhenEnabled : public Reaction {
public:
    static void Describe(Type<WhenEnabled>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    bool begun = false;
};

/// At its start: `do` if the preferences hold the key, `else` if they do not.
class WhenStored : public Reaction {
public:
    static void Describe(Type<WhenStored>& type);

private:
    void OnStart() override;

    std::string key;
};

/// `do` when the `InteractableObject` beside it is used, just before that takes effect. A refusal is no use.
class WhenUsed : public Reaction, public UseListener {
public:
    static void Describe(Type<WhenUsed>& type);

private:
    void Validate() const override;
    void OnUsed() override { React(true, true); }
};

/// `do` when its object is destroyed, unless that is because the scene ends.
class WhenDestroyed : public Reaction {
public:
    static void Describe(Type<WhenDestroyed>& type);

private:
    void Validate() const override;
    void OnCreate() override;
    void OnDestroy() override;

    int sceneNumber = 0;
};

}  // namespace game
