#pragma once

#include "engine/ui/Image.h"
#include "game/UI/Phrase.h"

namespace game {

/// Of the rounds bought for an empty gun, so many go straight into it.
inline constexpr int roundsLoadedOnPurchase = 6;

/// A cell of the shop. It writes its labels when it is first shown, and goes once it has nothing to sell.
class ProductSlot : public Component {
public:
    /// Stored keys are made of these names.
    enum class ProductNames : std::uint8_t {
        revolverBullets,
        shotgunBullets,
        axeHits,
        chainsawFuel,
        bodyArmor,
        medkit,
        inventorySlot,
    };

    static void Describe(Type<ProductSlot>& type);

    void BuyProduct();
    /// Takes one off the stock.
    void BuedAmountLimitedProduct();
    void DestroyProductSlot() { Object().Destroy(); }
    bool IsSoldOut() const;

    /// The first size is the Russian name's.
    void SetProductName(int fontSize1, int fontSize2, const std::string& productNameRU,
                        const std::string& productNameEN);
    void SetProductImage(int productSpriteIndex) {
        productImage->sprite = productSprites[productSpriteIndex];
    }
    /// `symbol` is "x", "+", "%" or "+%".
    void SetProductAmount(const std::string& symbol, const std::string& amount);

    bool thisAmountLimitedProduct = false;

private:
    void Validate() const override;
    void OnStart() override;
    void OnAfterFrame() override;

    void OfferMissingArmor();
    void ShowAmountAndPrice();
    std::string StockKey() const;

    ProductNames productName = ProductNames::revolverBullets;
    Ref<Label> productNameText;
    List<Asset<Texture>> productSprites;  ///< By `ProductNames`.
    Ref<Image> productImage;
    int productAmount = 0;
    Ref<Label> productAmountText;
    float startProductPrice = 0.0F;  ///< What whole armour costs.
    int productPrice = 0;
    Ref<Label> productPriceText;
    int amountLimitedProduct = 0;  ///< Purchases left. Once stored, it lasts until a new game.
    Ref<Label> buyProductText;
};

/// What is the same for a product in every cell.
struct Product {
    ProductSlot::ProductNames name;
    Phrase title;
    int russianSize;
    int englishSize;
    const char* amountSymbol;
    std::string_view eventSuffix;
};

/// An unknown name raises a `Fault`.
const Product& ProductNamed(std::string_view name);

}  // namespace game
