/*
 * Turns the calls of menu controls into sound events on one source. Most go through `Play`, which
 * plays a clip once, while `SwitchMusic` replaces the source's own clip and starts it.
 */
#include "game/SoundScripts/MenuUiSounds.h"

#include "engine/assets/Assets.h"
#include "game/SoundScripts/SoundEvents.h"

namespace game {

void MenuUiSounds::Describe(Type<MenuUiSounds>& type) {
    type.FIELD(IsOpen).OPERATION(OKButton).OPERATION(MenuSelectButton).OPERATION(MenuApplyButton);
    type.OPERATION(MenuChekMarkButton).OPERATION(MenuChoiseButton).OPERATION(CarShopButton);
    type.OPERATION(MenuSlider)
        .OPERATION(MenuShopButton)
        .OPERATION(Drosk4SwitchMusic)
        .OPERATION(HouseSwitchMusic);
}

void MenuUiSounds::Validate() const { RequireAudioSource(*this); }

// Waiting for the source to finish keeps a long drag from piling up copies of the sound.
void MenuUiSounds::MenuSlider() {
    // A dragged slider calls in every frame.
    if (!Object().Get<AudioSource>().IsPlaying()) Play("Slider");
}

void MenuUiSounds::MenuShopButton() {
    // Flipped before the choice, so a press while it is false plays "Shop Open".
    IsOpen = !IsOpen;
    Play(IsOpen ? "Shop Open" : "Shop Close");
}

void MenuUiSounds::Play(std::string_view event) const {
    Use<SoundEvents>().Play(event, Object().Get<AudioSource>());
}

void MenuUiSounds::SwitchMusic(std::string_view event) const {
    auto& source = Object().Get<AudioSource>();
    source.clip = Use<SoundEvents>().Pick(event);
    source.Play();
}

}  // namespace game
