#pragma once

#include "game/Prelude.h"

namespace game {

/// What controls call to be heard. It plays through the `AudioSource` beside it.
class MenuUiSounds final : public Component {
public:
    static void Describe(Type<MenuUiSounds>& type);

    void OKButton() { Play("OK"); }
    void MenuSelectButton() { Play("Select"); }
    void MenuApplyButton() { Play("Apply"); }
    void MenuChekMarkButton() { Play("Check Mark"); }
    void MenuChoiseButton() { Play("Choice"); }
    void CarShopButton() { Play("Car Shop"); }
    void MenuSlider();
    void MenuShopButton();

    /// These make the event's clip the source's own, in place of any other.
    void Drosk4SwitchMusic() { SwitchMusic("Drosk 4 Music"); }
    void HouseSwitchMusic() { SwitchMusic("House Music"); }

private:
    void Validate() const override;

    void Play(std::string_view event) const;
    void SwitchMusic(std::string_view event) const;

    bool IsOpen = false;  ///< The shop.
};

}  // namespace game
