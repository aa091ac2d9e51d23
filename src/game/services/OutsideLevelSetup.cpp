/*
 * Switches off two images and an object and sets the first state of an interactable, once at start
 * and only in `levels::outside`.
 */
#include "game/services/OutsideLevelSetup.h"

#include "engine/assets/Assets.h"
#include "game/Singleton.h"
#include "game/core/Functions.h"

namespace game {

void OutsideLevelSetup::Describe(Type<OutsideLevelSetup>& type) {
    type.FIELD(ADSImage1).FIELD(ADSImage2).FIELD(letter3).FIELD(weaponsCase);
}

void OutsideLevelSetup::OnCreate() { RegisterOrLeave(*this); }

void OutsideLevelSetup::OnStart() {
    // Elsewhere the four references are not touched.
    if (Functions::instance->currentLevelName != levels::outside) return;
    ADSImage1->SetEnabled(false);
    ADSImage2->SetEnabled(false);
    letter3->SetActive(false);
    weaponsCase->states[0] = true;
}

}  // namespace game
