/*
 * Runs one cell of the shop, from its labels to its removal. At the start it takes the name, sizes
 * and symbol from a shared table, shows its own amount and price, and reads the stock left from
 * the preferences. Buying is handed to `Shop`, and the stock goes down only through
 * `BuedAmountLimitedProduct`. Armour is priced anew each frame, and a cell with nothing left
 * destroys its object.
 */
#include "game/UI/Shop/ProductSlot.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "game/UI/Settings/Settings.h"
#include "game/UI/Shop/Shop.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {
namespace {

using enum ProductSlot::ProductNames;

constexpr std::array<Product, 7> products{{
    {revolverBullets, {"Патроны для револьвера", "Revolver ammo"}, 25, 30, "x", "Revolver_Bullets"},
    {shotgunBullets, {"Патроны для дробовика", "Shotgun ammo"}, 25, 30, "x", "Shotgun_Bullets"},
    {axeHits, {"Топор", "Axe"}, 30, 30, "x", "Axe_Hits"},
    {chainsawFuel, {"Топливо для бензопилы", "Chainsaw fuel"}, 25, 30, "x", "Chainsaw_Fuel"},
    {bodyArmor, {"Бронежилет", "Body armor"}, 30, 30, "+%", "Body_Armor"},
    {medkit, {"Аптечка", "Medkit"}, 30, 30, "x", "Medkit"},
    {inventorySlot, {"Увеличить рюкзак", "Expand backpack"}, 25, 27, "+", "Inventory_Slot"},
}};

constexpr Phrase buyCaption{"Купить", "Buy"};
constexpr int fullArmor = 100;

int LockedPlaces() { return InventorySlots::instance->amountInventoryClosedSlots; }

}  // namespace

// Searches by name, so the order of the table does not matter.
const Product& ProductNamed(std::string_view name) {
    for (const Product& product : products) {
        if (NameOf(product.name) == name) return product;
    }
    throw Fault("there is no product \"{}\"", name);
}

void ProductSlot::Describe(Type<ProductSlot>& type) {
    type.FIELD(productName).FIELD(productNameText).FIELD(productSprites).FIELD(productImage);
    type.FIELD(productAmount).FIELD(productAmountText);
    type.FIELD(startProductPrice).FIELD(productPrice).FIELD(productPriceText);
    type.FIELD(thisAmountLimitedProduct).FIELD(amountLimitedProduct).FIELD(buyProductText);
    type.OPERATION(BuyProduct).OPERATION(BuedAmountLimitedProduct).OPERATION(DestroyProductSlot);
    type.OPERATION(SetProductName).OPERATION(SetProductImage).OPERATION(SetProductAmount);
}

void ProductSlot::Validate() const {
    const bool rounds = productName == revolverBullets || productName == shotgunBullets;
    // For ammunition an amount of 5 is refused and 6 passes, so a purchase always covers the
    // rounds that go straight into an empty gun.
    if (rounds && productAmount < roundsLoadedOnPurchase)
        throw Fault("a cell of ammunition needs a productAmount of {} or more", roundsLoadedOnPurchase);
}

void ProductSlot::OnStart() {
    // Kept before `OfferMissingArmor` overwrites `productPrice`. Working from the reduced price
    // would shrink it further each frame.
    startProductPrice = static_cast<float>(productPrice);
    buyCaption.ShowOn(*buyProductText);
    const Product& product = ProductNamed(NameOf(productName));
    SetProductName(product.russianSize, product.englishSize, std::string(product.title.ru),
                   std::string(product.title.en));
    // The enum's value is the index, so the sprites must stand in the enum's order.
    SetProductImage(static_cast<int>(productName));
    ShowAmountAndPrice();

    // The closed places are the fallback for a limited cell with no stored stock, so they are read
    // first.
    if (productName == inventorySlot) amountLimitedProduct = LockedPlaces();
    if (thisAmountLimitedProduct)
        amountLimitedProduct = Use<Preferences>().GetInt(StockKey()).value_or(amountLimitedProduct);
    if (IsSoldOut()) DestroyProductSlot();
}

void ProductSlot::OnAfterFrame() {
    if (productName == bodyArmor) OfferMissingArmor();
    // Any cell may have sold the last place.
    if (productName == inventorySlot && IsSoldOut()) DestroyProductSlot();
}

void ProductSlot::OfferMissingArmor() {
    productAmount = std::max(fullArmor - PlayerInventory::instance->amountArmor, 0);
    // At a full price of 50 and 65 armour, 35 is missing, and 17.5 is cut to 17. With full armour
    // both amount and price are 0.
    productPrice = static_cast<int>(startProductPrice / fullArmor * static_cast<float>(productAmount));
    ShowAmountAndPrice();
}

void ProductSlot::ShowAmountAndPrice() {
    SetProductAmount(ProductNamed(NameOf(productName)).amountSymbol, std::to_string(productAmount));
    productPriceText->text = std::to_string(productPrice);
}

void ProductSlot::SetProductName(int fontSize1, int fontSize2, const std::string& productNameRU,
                                 const std::string& productNameEN) {
    const int language = Settings::instance->languageNumber;
    const auto name = Phrase{productNameRU, productNameEN}.In(language);
    // A language number with no text leaves the label's name and size alone.
    if (!name) return;
    productNameText->text = *name;
    productNameText->fontSize = static_cast<float>(language == russianNumber ? fontSize1 : fontSize2);
}

// "+%" with "35" gives "+35%". An unknown symbol leaves the old text.
void ProductSlot::SetProductAmount(const std::string& symbol, const std::string& amount) {
    std::string& text = productAmountText->text;
    if (symbol == "x" || symbol == "+") text = symbol + amount;
    if (symbol == "%") text = amount + "%";
    if (symbol == "+%") text = "+" + amount + "%";
}

void ProductSlot::BuyProduct() {
    Shop::instance->BuyProduct(*this, std::string(NameOf(productName)), productAmount, productPrice);
}

void ProductSlot::BuedAmountLimitedProduct() {
    // 3 becomes 2, and 0 stays 0 instead of going negative.
    amountLimitedProduct = std::max(amountLimitedProduct, 1) - 1;
    Use<Preferences>().SetInt(StockKey(), amountLimitedProduct);
    if (amountLimitedProduct == 0) DestroyProductSlot();
}

bool ProductSlot::IsSoldOut() const {
    // Backpack places run out when none is closed, even if the cell's own stock is not used up.
    if (productName == inventorySlot && LockedPlaces() <= 0) return true;
    return thisAmountLimitedProduct && amountLimitedProduct <= 0;
}

// Built from the enumerator's name, so renaming one loses its stored stock.
std::string ProductSlot::StockKey() const {
    return fmt::format("Amount Limited Product For {}", NameOf(productName));
}

}  // namespace game
