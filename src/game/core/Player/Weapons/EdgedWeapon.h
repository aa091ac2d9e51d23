#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "game/core/Player/Weapons/PlayerWeapon.h"

namespace game {

class EnemyPart;

/// The axe, the crowbar and the baton. The attack clip arms the blade, which then deals one hit.
class EdgedWeapon : public PlayerWeapon {
public:
    static void Describe(Type<EdgedWeapon>& type);

    void DamageTriggerStateTrue() { damageTriggerState = true; }
    void DamageTriggerStateFalse() { damageTriggerState = false; }
    void PlayWhooshSound() { whooshSound->PlayOnce(whooshClip); }
    void PlayKickSound();
    void SpawnBlood();
    void GetDamageEnemy(int headDamage, int bodyDamage);

private:
    static constexpr int kickVariants = 3;

    void Validate() const override;
    void OnFrame() override;
    void OnDisable() override;
    void Sweep();
    void DealDamage();

    bool damageTriggerState = false;
    float damageTriggerRadius = 0.0F;
    Ref<SceneObject> damageTriggerTransform;  ///< The point of the blade.
    Ref<SceneObject> playerRaycastEndPointerTransform;
    LayerMask enemyLayers;
    Ref<EnemyPart> currentEnemyPart;
    Asset<Sound> whooshClip;
    Ref<AudioSource> whooshSound;
    SoundList kickClips;
    Ref<AudioSource> kickSound;

    std::optional<Vec3> lastBladePoint;  ///< In the aim's space, so that a jump of the player cuts nothing.
};

}  // namespace game
