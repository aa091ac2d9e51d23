#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Player/Weapons/PlayerWeapon.h"

namespace game {

/// A gun's hand model: what the events of its clips do.
class FireWeapon : public PlayerWeapon {
public:
    static void Describe(Type<FireWeapon>& type);

    void AimReloadAnimationEnd();
    void PistolReloadAnimationEnd();
    /// Locks the pistol's slide back.
    void PistolEmpty();
    /// Releases the slide, if it is locked.
    void PistolFull();

    void PlayShotSound() { shotSound->PlayOnce(shotClip); }
    void PlaySlideSound() { slideSound->Play(); }
    void PlayMisfireSound() { misfireSound->Play(); }
    void PlayReloadSound() { reloadSound->Play(); }
    void MachineGunShotSound() {}

private:
    Asset<Sound> shotClip;
    Ref<AudioSource> shotSound;
    Ref<AudioSource> misfireSound;
    Ref<AudioSource> reloadSound;
    Ref<AudioSource> slideSound;
    bool slideState = false;
};

}  // namespace game
