/*
 * Chooses which item a hint points at, from a fixed list ordered by level. `CheckHints` keeps the
 * target of the first item not yet found, and `ShowHint` later hands that target to the markers,
 * so the check has to come first.
 */
#include "game/UI/Shop/Hints.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "game/core/Functions.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/level/Markers.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

// `itemKey` is compared letter for letter with the entries of `foundItemsList`, while
// `reportedName` goes only to analytics.
struct Hint {
    std::string_view level;
    std::string_view itemKey;
    int target;
    std::string_view reportedName;
};

/// In the order in which they are given.
constexpr std::array<Hint, 9> hints{{
    {levels::outside, "Canister", 0, "Canister"},
    {levels::outside, "CD 1", 3, "CD_1"},
    {levels::drosk3, "Сhainsaw", 0, "Сhainsaw"},
    {levels::drosk3, "CD 2", 2, "CD_2"},
    {levels::drosk3, "Colba Nuclear", 3, "Colba_Nuclear"},
    {levels::drosk3, "Colba Cactus", 4, "Colba_Cactus"},
    {levels::drosk3, "Zombie Female", 5, "Zombie_Female"},
    {levels::drosk3, "Colba Electro", 6, "Colba_Electro"},
    {levels::drosk3, "Keycard", 7, "Keycard"},
}};

}  // namespace

void Hints::Describe(Type<Hints>& type) {
    type.FIELD(hintAvailabilityState).FIELD(numberHint).FIELD(hintButton);
    type.OPERATION(CheckHints).OPERATION(ShowHint).OPERATION(DisableHintButton).OPERATION(EnableHintButton);
}

void Hints::OnCreate() {
    instance = *this;
    hintAvailabilityState = true;
}

void Hints::CheckHints() {
    const std::string_view level = Functions::instance->currentLevelName;
    // Without this test, a level with no rows would look like one where everything is found, and
    // would lose its button.
    if (std::ranges::count(hints, level, &Hint::level) == 0) return;
    const auto& found = PlayerInventory::instance->foundItemsList;
    for (const Hint& hint : hints) {
        // Outside, with the canister found but not "CD 1", the target becomes 3.
        if (hint.level != level || std::ranges::count(found, hint.itemKey) > 0) continue;
        numberHint = hint.target;
        AnalyticsEvents::instance->hintItemName = hint.reportedName;
        return;
    }
    hintAvailabilityState = false;
    DisableHintButton();
}

void Hints::ShowHint() {
    Markers::instance->HintMarkerTarget(numberHint);
    DisableHintButton();
}

void Hints::EnableHintButton() {
    // Shown before the check, which may hide it again.
    hintButton->SetActive(true);
    CheckHints();
}

}  // namespace game
