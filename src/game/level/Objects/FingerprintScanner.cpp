/*
 * Shows on a screen that access is closed until a scan ends, then unlocks a door and shows that it
 * is open. ScanEnd does what is common to the scanners, and by the object's name also restores the
 * power or stops the jets. These steps find their objects by position in gameObjects, where entry
 * 0 is the door that each scanner unlocks.
 */
#include "game/level/Objects/FingerprintScanner.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/Particles.h"
#include "game/Layers.h"
#include "game/UI/Phrase.h"
#include "game/level/Markers.h"
#include "game/level/Tasks/Tasks.h"
#include "game/render/LightmapsData.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr Phrase accessClosed{"ДОСТУП ЗАКРЫТ", "ACCESS IS CLOSED"};
constexpr Phrase accessOpen{"ДОСТУП ОТКРЫТ", "ACCESS IS OPEN"};

}  // namespace

void FingerprintScanner::Describe(Type<FingerprintScanner>& type) {
    type.FIELD(fingerprintScanAnimation).FIELD(fingerprintScanner).FIELD(screenText).FIELD(gameObjects);
    type.OPERATION(ScanStart).OPERATION(ScanStop).OPERATION(ScanEnd);
}

void FingerprintScanner::OnStart() { accessClosed.ShowOn(*screenText); }

void FingerprintScanner::ScanEnd() {
    fingerprintScanner->Call("InteractObject");
    // Comes after the call to InteractObject, so the scanner is still on its old layer when that
    // call is made.
    fingerprintScanner->ChangeLayer(layers::used);
    Unlock(0);
    if (Name() == "Fingerprint Scanner 1") RestorePower();
    if (Name() == "Fingerprint Scanner 2") ShutOffJets();
    accessOpen.ShowOn(*screenText);
}

void FingerprintScanner::RestorePower() {
    // Five pairs: how a thing looks without power, and with it.
    for (int entry = 1; entry <= 10; ++entry) gameObjects[entry]->SetActive(entry % 2 == 0);
    // These five stay as objects throughout, and only their renderers are switched on.
    for (int entry = 11; entry <= 15; ++entry) gameObjects[entry]->Get<MeshRenderer>().SetEnabled(true);
    for (const int entry : {16, 17}) gameObjects[entry]->Get<Particles>().Play();
    gameObjects[18]->Get<LightmapsData>().SwitchLightmaps();
    // A second interactable is unlocked along with the one at entry 0, by the same flag,
    // states[0].
    Unlock(20);
    // Switches on 21, 23, 24 and 25 and switches off 22. The list of this scanner therefore needs
    // at least 26 entries.
    for (int entry = 21; entry <= 25; ++entry) gameObjects[entry]->SetActive(entry != 22);
    Tasks::instance->Task14Complete();
    Markers::instance->MarkerTarget3();
    AnalyticsEvents::instance->SendObjectEvent("Activated_Object", "Fingerprint_Scanner_1");
}

void FingerprintScanner::ShutOffJets() {
    // Entries 1 to 3 are particles here, but in the first scanner's list they belong to the pairs,
    // so the two lists cannot be exchanged.
    for (const int entry : {1, 2, 3}) gameObjects[entry]->Get<Particles>().Stop();
    AnalyticsEvents::instance->SendObjectEvent("Activated_Object", "Fingerprint_Scanner_2");
}

}  // namespace game
