#pragma once

#include "engine/assets/SceneFile.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/Inventory/ItemSlot.h"

namespace game {

class PlayerInventory;
class PlayerTrigger;

/// Shows or hides something that belongs to the selection, and tags it so that it vanishes with it.
void ShowAsSelected(SceneObject& object, bool selected);

/// The backpack's grid: a cell for each place, open or locked, and over them a cell for each carried unit.
/// It sits in a window that starts hidden, so `UIManager` sets it up.
class InventorySlots : public Component {
public:
    static inline Ref<InventorySlots> instance;
    static void Describe(Type<InventorySlots>& type);

    // InventorySlots.cpp: the cells

    Task Initialization();
    void InstantiateInventorySlots();
    Task UnlockClosedSlot(int amountSlots);
    /// The cell comes once its template has loaded, and may push a medkit or the axe out.
    Task AddItem(Asset<Item> item);
    /// A cell at once, whether there is room or not.
    void MakeItemSlot(const Asset<Item>& item);
    /// With more cells than places, drops one medkit or axe.
    void CheckCountItemSlots();
    void FindAndDestroyItemSlot(const std::string& findItemName);

    // InventorySlotsSelection.cpp

    void ResetSelectedSlots();
    void InfoItem(const Ref<ItemSlot>& currentItemSlot);
    void SetTakeItemButtonState(const Ref<SceneObject>& selectedObject);
    /// 1 shows the take button, 0 the put-away button.
    void SetActiveTakeItemButton(int activeState);
    void ChangeTakeItemText(const std::string& actionNameRU, const std::string& actionNameEN);
    /// The three buttons act only on a selected cell whose item is still carried.
    void TakeItem();
    void NotTakeItem();
    void RemoveItem();

    std::string interactableObjectName;  ///< "Generator", "Door 1" or "": the aim ray writes it.
    int amountInventorySlots = 0;        ///< The backpack's room.
    int amountInventoryClosedSlots = 0;

private:
    // Not kept from its start, which comes only when its window first opens.
    Ref<PlayerTrigger> Aim() const;
    Ref<PlayerInventory> Inventory() const;

    void FitPanel();
    void Drop(const Asset<Item>& item);
    Asset<Item> SelectedItem() const;

    List<Ref<SceneObject>> itemSlots;  ///< Oldest first, without those that are being destroyed.
    Ref<ItemSlot> selectedItemSlot;    ///< The last one, even if it is no longer selected.

    AssetAddress<Template> inventorySlot;
    AssetAddress<Template> inventoryClosedSlot;
    AssetAddress<Template> itemSlot;
    Load<Template> inventorySlotHandle;
    Load<Template> inventoryClosedSlotHandle;
    Load<Template> itemSlotHandle;
    Ref<SceneObject> inventorySlotsTransform;
    Ref<SceneObject> itemSlotsTransform;

    Ref<SceneObject> takeItemButton;
    Ref<SceneObject> notTakeItemButton;
    Ref<SceneObject> removeItemButton;
    Ref<Label> infoItemText;
    Ref<Label> takeItemText;
    Ref<Label> notTakeItemText;
    Ref<Label> removeItemText;
    Ref<Toggle> inventoryButtton;
    Ref<SceneObject> mapButton;
    Ref<Image> sliderHandleImage;
    Asset<Texture> sliderHandleSprite4;
};

}  // namespace game
