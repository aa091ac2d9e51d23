#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/core/Interactables/InteractableObject.h"

namespace game {

/// A finished scan unlocks a door. "Fingerprint Scanner 1" also brings back the power, and "Fingerprint
/// Scanner 2" shuts off three jets: docs/story.md lists their `gameObjects`.
class FingerprintScanner : public Component {
public:
    static void Describe(Type<FingerprintScanner>& type);

    void ScanStart() { fingerprintScanAnimation->PlayDefault(); }
    void ScanStop() { fingerprintScanAnimation->Stop(); }
    void ScanEnd();

private:
    void OnStart() override;
    void RestorePower();
    void ShutOffJets();
    void Unlock(int entry) { gameObjects[entry]->Get<InteractableObject>().states[0] = true; }

    Ref<ClipPlayer> fingerprintScanAnimation;
    Ref<InteractableObject> fingerprintScanner;
    Ref<Label> screenText;
    List<Ref<SceneObject>> gameObjects;
};

}  // namespace game
