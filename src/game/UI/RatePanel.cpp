/*
 * Lights the stars up to the one clicked and sends the rating. `ClickStar` keeps the number in
 * `amountStars`, and `ClickRate` swaps the panels and reports it. Five stars call `ClickRate` at
 * once; a lower rating waits for a call of its own and can still be changed.
 */
#include "game/UI/RatePanel.h"

#include "engine/assets/Assets.h"
#include "game/core/Functions.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr int goldenFrom = 4;
constexpr int mostStars = 5;

}  // namespace

void RatePanel::Describe(Type<RatePanel>& type) {
    type.FIELD(ratePanel1).FIELD(ratePanel2).FIELD(silverStarSprite).FIELD(goldenStarSprite);
    type.FIELD(star1Image).FIELD(star2Image).FIELD(star3Image).FIELD(star4Image).FIELD(star5Image);
    type.FIELD(amountStars).OPERATION(ClickStar).OPERATION(ClickRate);
}

void RatePanel::ClickStar(int numberStar) {
    amountStars = numberStar;
    if (numberStar < 1 || numberStar > mostStars) return;
    int number = 0;
    // A click on 3 turns stars 1 to 3 silver and makes 4 and 5 transparent; a click on 4 turns the
    // first four gold.
    for (const auto& star : {star1Image, star2Image, star3Image, star4Image, star5Image}) {
        const bool lit = ++number <= numberStar;
        star->color = {1, 1, 1, lit ? 1 : 0};
        if (lit) star->sprite = numberStar >= goldenFrom ? goldenStarSprite : silverStarSprite;
    }
    if (numberStar < mostStars) return;
    Functions::instance->OpenStorePage();
    ClickRate();
}

void RatePanel::ClickRate() {
    ratePanel1->SetActive(false);
    ratePanel2->SetActive(true);
    AnalyticsEvents::instance->RateStarsEvent(amountStars);
}

}  // namespace game
