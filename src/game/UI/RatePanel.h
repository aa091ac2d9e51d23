#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Asks for one to five stars, and then thanks the player. Five lead on to the store's page.
class RatePanel : public Component {
public:
    static void Describe(Type<RatePanel>& type);

    void ClickStar(int numberStar);
    void ClickRate();

private:
    Ref<SceneObject> ratePanel1;  ///< The question.
    Ref<SceneObject> ratePanel2;  ///< The thanks.
    Asset<Texture> silverStarSprite;
    Asset<Texture> goldenStarSprite;
    Ref<Image> star1Image, star2Image, star3Image, star4Image, star5Image;
    int amountStars = 0;
};

}  // namespace game
