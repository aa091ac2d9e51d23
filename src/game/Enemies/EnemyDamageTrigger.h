#pragma once

#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/TriggerListener.h"
#include "game/Prelude.h"

namespace game {

/// A zombie's hand. Once armed, it strikes the first player or car that is in its volume.
class EnemyDamageTrigger final : public Component, public TriggerListener {
public:
    static void Describe(Type<EnemyDamageTrigger>& type);

    bool activeState = false;  ///< Armed.
    int amountDamage = 0;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void PlayPunchSound();

    SoundList punchClips;
    Ref<AudioSource> punchSound;
    AssetAddress<Template> sparksVFXPrefab;
    Load<Template> handleSparksVFX;
};

}  // namespace game
