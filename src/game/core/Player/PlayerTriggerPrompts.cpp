/*
 * Shows the hand reticle for the item or object aimed at, with its picture, caption and buttons.
 * `ShowPrompt` handles the item itself and leaves the object to `ShowObjectPrompt`, which looks
 * its kind up in `prompts` and hands back a picture name for `SetImageAim1`. On the way it may
 * also store a name in `InventorySlots` for the backpack. `SetActiveAim` and `SetImageAim2` serve
 * the weapon reticles too.
 */
#include <algorithm>
#include <array>

#include "engine/ui/Image.h"
#include "game/UI/Phrase.h"
#include "game/UI/UIManager.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {
namespace {

using enum InteractableObject::Objects;

// One row per kind of object. `picture` must be a name that `SetImageAim1` compares with, or no
// picture appears.
struct Prompt {
    InteractableObject::Objects kind;
    std::string_view picture;
    Phrase caption;
    std::string_view nameForBackpack = {};  ///< Tells the backpack's panel what an item would be used on.
};

constexpr Phrase take{"Взять", "Take"};
constexpr Phrase use{"Использовать", "Use"};
constexpr Phrase open{"Открыть", "Open"};
constexpr Phrase read{"Прочитать", "Read"};

constexpr auto prompts = std::to_array<Prompt>({
    {pistolBullets, "Hand 2", take},
    {revolverBullets, "Hand 2", take},
    {shotgunBullets, "Hand 2", take},
    {chainsawFuel, "Hand 2", take},
    {backpack, "Hand 2", take},
    {crowbarGold, "Hand 2", take},
    {socket, "Hand 1", {"Подключить", "To plug"}},
    {generator, "Hand 1", use, "Generator"},
    {securityComputer, "Hand 1", use, "Generator"},
    {snowbank, "Hand 1", {"Копать", "Dig"}},
    {door, "Hand 2", open},
    {IDCardScanner, "Hand 2", open},
    {pickupLeftDoor, "Hand 2", open},
    {weaponsCase, "Hand 1", open},
    {moneyCase, "Hand 1", open},
    {letter, "Hand 2", read},
    {smartphone, "Hand 2", read},
    {passwordPanel, "Hand 1", {"Ввести код", "Enter code"}},
});

constexpr int doorWithKey = 2;
constexpr std::array casesWithoutAd{2, 9};

// A weapons case bears the badge whatever its number; a money case numbered 5 does, one numbered 2
// or 9 does not. `numbers[0]` is read for money cases only, which therefore need at least one
// entry.
bool BearsAdBadge(const InteractableObject& aimed) {
    if (aimed.thisObject == moneyCase) return std::ranges::count(casesWithoutAd, aimed.numbers[0]) == 0;
    return aimed.thisObject == weaponsCase;
}

}  // namespace

void PlayerTrigger::ShowPrompt() {
    SetActiveAim(handReticle);
    // With the buttons switched off the reticle still changes to the hand, but nothing is offered
    // and the saw is stopped.
    if (!UIManager::instance->interactButtonsState) {
        pickUpItemButton->SetActive(false);
        interactObjectButton->SetActive(false);
        ChainsawStop();
        return;
    }
    pickUpItemButton->SetActive(static_cast<bool>(currentInteractableItem));
    const std::string_view itemPicture = currentInteractableItem ? "Hand 2" : "";
    const std::optional<std::string_view> objectPicture =
        currentInteractableObject ? ShowObjectPrompt(*currentInteractableObject) : std::nullopt;
    // The object's picture goes before the item's. If both are aimed at and the object's kind has
    // no prompt, the item's "Hand 2" is shown.
    SetImageAim1(std::string(objectPicture.value_or(itemPicture)));
}

std::optional<std::string_view> PlayerTrigger::ShowObjectPrompt(const InteractableObject& aimed) {
    // Set before the lookup, so that a kind without a prompt also clears the badge left by an
    // earlier object.
    ADSImage->SetActive(BearsAdBadge(aimed));
    const auto* prompt = std::ranges::find(prompts, aimed.thisObject, &Prompt::kind);
    interactObjectButton->SetActive(prompt != prompts.end());
    if (prompt == prompts.end()) {
        ChainsawStop();
        return std::nullopt;
    }

    prompt->caption.ShowOn(*interactObjectText);
    std::string& nameForBackpack = InventorySlots::instance->interactableObjectName;
    // This door keeps the caption from its row but not the picture: "Key" with at least one such
    // key in the inventory, otherwise "Lock".
    if (aimed.thisObject == door && aimed.numbers[0] == doorWithKey) {
        nameForBackpack = "Door 1";
        return PlayerInventory::instance->amountKey1 != 0 ? "Key" : "Lock";
    }
    // Rows without a name leave the stored one as it is.
    if (!prompt->nameForBackpack.empty()) nameForBackpack = prompt->nameForBackpack;
    return prompt->picture;
}

// Exactly one reticle is active for the values 1 to 3, so callers need not hide the previous one.
void PlayerTrigger::SetActiveAim(int aimNumber) {
    aim1->SetActive(aimNumber == handReticle);
    aim2->SetActive(aimNumber == weaponReticle);
    aim3->SetActive(aimNumber == plainReticle);
}

void PlayerTrigger::SetImageAim1(const std::string& imageName) {
    hand1Image->SetActive(imageName == "Hand 1");
    hand2Image->SetActive(imageName == "Hand 2");
    doorImage->SetActive(imageName == "Door");
    eyeImage->SetActive(imageName == "Eye");
    bookImage->SetActive(imageName == "Book");
    keyImage->SetActive(imageName == "Key");
    lockImage->SetActive(imageName == "Lock");
}

void PlayerTrigger::SetImageAim2(const Asset<Texture>& sprite, Color tint) {
    auto& image = aim2->Get<Image>();
    // Blades and guns share this image, so sprite and tint are both written each time; otherwise
    // the red of an enemy would stay on the idle reticle.
    image.sprite = sprite;
    image.color = tint;
}

}  // namespace game
