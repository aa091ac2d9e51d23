/*
 * Sells the goods of the shop's window. BuyProduct turns the name into a product, tests the money
 * and the stock, and lets Give put the goods into the inventory or refuse them. Payment comes
 * last, so a refusal at any point leaves the balance as it was.
 */
#include "game/UI/Shop/ProductSlot.h"
#include "game/UI/Shop/Shop.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/level/PlayerMessage.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

/// Tells the player if there is none.
bool FindRoom(const PlayerInventory& inventory) {
    // With 6 slots, 5 taken ones leave room and 6 do not.
    if (inventory.takenItemsList.Count() < InventorySlots::instance->amountInventorySlots) return true;
    PlayerMessage::instance->InventoryMessage();
    return false;
}

// An empty magazine is filled first, out of the bought rounds, and the rest goes to the spare
// ones. The amount should therefore be at least roundsLoadedOnPurchase, or the remainder added to
// the spare would be negative.
void GiveRounds(PlayerInventory& inventory, const Gun& gun, int amount) {
    if (inventory.*gun.magazine == 0) {
        inventory.*gun.magazine = roundsLoadedOnPurchase;
        amount -= roundsLoadedOnPurchase;
    }
    inventory.*gun.spare += amount;
    inventory.StoreSupply(gun.magazine);
    inventory.StoreSupply(gun.spare);
}

template <class T>
void GiveSupply(PlayerInventory& inventory, T InventoryCounts::*supply, int amount) {
    inventory.*supply += static_cast<T>(amount);
    inventory.StoreSupply(supply);
}

/// False if it is refused, and then nothing has changed.
bool Give(ProductSlot::ProductNames product, int amount) {
    using enum ProductSlot::ProductNames;
    PlayerInventory& inventory = *PlayerInventory::instance;
    switch (product) {
        case revolverBullets: GiveRounds(inventory, revolverGun, amount); break;
        case shotgunBullets: GiveRounds(inventory, shotgunGun, amount); break;
        case axeHits:
            // Only a player without an axe needs a free slot and receives one. Otherwise the hits
            // are added to the axe already carried, even with a full inventory.
            if (inventory.amountAxe == 0) {
                if (!FindRoom(inventory)) return false;
                inventory.AddAxe();
            }
            GiveSupply(inventory, &InventoryCounts::amountAxeHits, amount);
            break;
        case chainsawFuel: GiveSupply(inventory, &InventoryCounts::amountСhainsawFuel, amount); break;
        case bodyArmor: GiveSupply(inventory, &InventoryCounts::amountArmor, amount); break;
        case medkit:
            if (!FindRoom(inventory)) return false;
            inventory.AddMedkit();
            break;
        case inventorySlot:
            // All or nothing: asking for 3 slots when 2 are still closed is refused and opens
            // none.
            if (amount > InventorySlots::instance->amountInventoryClosedSlots) return false;
            InventorySlots::instance->UnlockClosedSlot(amount);
            break;
    }
    return true;
}

}  // namespace

void Shop::BuyProduct(const Ref<ProductSlot>& productInstance, const std::string& productName,
                      int productAmount, int productPrice) {
    ProductSlot& cell = *productInstance;
    const Product& product = ProductNamed(productName);
    // The order matters. Give changes the inventory as soon as it succeeds, so it may run only
    // after the money and the stock have been found sufficient.
    if (!CanPay(productPrice) || cell.IsSoldOut() || !Give(product.name, productAmount)) return;
    AnalyticsEvents::instance->SendBuyProductEvent(std::string(product.eventSuffix));
    // Before the payment, which writes the goods, the stock and the money to the disk as one.
    if (cell.thisAmountLimitedProduct) cell.BuedAmountLimitedProduct();
    Pay(productPrice);
}

}  // namespace game
