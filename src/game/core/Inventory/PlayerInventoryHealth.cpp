/*
 * Changes health within its limits and shows health and armour as a percentage with a picture
 * chosen by band. The same bands name the health reported to analytics.
 */
#include <algorithm>

#include "game/core/Inventory/PlayerInventory.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr int bandWidth = 20;
constexpr std::array bandNames{"1-20", "20-40", "40-60", "60-80", "80-100"};

std::size_t BandOf(int points) {
    // 19 falls in band 0 and 20 in band 1; 100 would give 5 and is held at 4, the last band.
    return std::min(static_cast<std::size_t>(std::max(points, 0) / bandWidth), bandNames.size() - 1);
}

void ShowPoints(int points, Label& text, Image& panel, const List<Asset<Texture>>& pictures) {
    text.text = fmt::format("{}%", points);
    panel.sprite = pictures[BandOf(points)];
}

}  // namespace

void PlayerInventory::AddHealth(int amountAddedHealth) {
    // Summed in 64 bits, so a huge amount cannot overflow before the clamp.
    const std::int64_t sum = std::int64_t{amountHealth} + amountAddedHealth;
    amountHealth = static_cast<int>(std::clamp<std::int64_t>(sum, 0, fullHealth));
    UpdateAmountHealth();
}

void PlayerInventory::UpdateAmountHealth() {
    ShowPoints(amountHealth, *healthText, *healthPanel, healthPanels);
    const bool bleeding = amountHealth <= lowHealth;
    // The trigger is set only when health crosses the limit, not on each change.
    if (bleeding == bloodPanelState) return;
    bloodPanelState = bleeding;
    UIAnimator->SetTrigger(bleeding ? "Blood Panel Visible" : "Blood Panel Invisible");
}

void PlayerInventory::UpdateAmountArmor() { ShowPoints(amountArmor, *armorText, *armorPanel, armorPanels); }

void PlayerInventory::GetParameters() const {
    AnalyticsEvents::instance->amountHealth = bandNames[BandOf(amountHealth)];
}

}  // namespace game
