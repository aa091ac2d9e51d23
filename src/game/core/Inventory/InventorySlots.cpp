/*
 * Fills the backpack's grid and keeps its cells in step with the stored place counts and the
 * carried items. Initialization reads the counts, requests the three templates, spawns the places
 * and fits the panel; the other tasks wait on the same load handles. Item cells are tracked in
 * itemSlots and found again by their object name. When they outnumber the open places, a medkit or
 * axe is taken from the inventory along with its cell.
 */
#include "game/core/Inventory/InventorySlots.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Rect.h"
#include "game/Singleton.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {
namespace {

constexpr std::string_view openPlacesKey = "Amount Inventory Slots";
constexpr std::string_view lockedPlacesKey = "Amount Inventory Closed Slots";

/// Far above the 18 that a backpack has. A stored number may be anything, and each place costs a cell.
constexpr int mostPlaces = 99;

constexpr int placesInRow = 3;
constexpr float rowHeight = 100.0F;
/// The scene's layout has room for three rows. The next one reaches this far below it.
constexpr int firstOverhangingRow = 4;
constexpr float firstOverhang = 35.0F;

// Takes 64 bits so that callers can add or subtract int values without overflow before the clamp:
// -3 gives 0, and 120 gives 99.
int Places(std::int64_t count) { return static_cast<int>(std::clamp<std::int64_t>(count, 0, mostPlaces)); }

// Cells are made and looked up through this one rule, "Medkit" giving "Medkit Slot".
// CheckCountItemSlots spells out two such names, so they must change with it.
std::string SlotName(std::string_view key) { return fmt::format("{} Slot", key); }

}  // namespace

void InventorySlots::Describe(Type<InventorySlots>& type) {
    type.READ_ONLY(playerTrigger, Aim).READ_ONLY(playerInventory, Inventory);
    type.FIELD(itemSlots).FIELD(selectedItemSlot).FIELD(interactableObjectName);
    type.FIELD(amountInventorySlots).FIELD(amountInventoryClosedSlots);
    type.FIELD(inventorySlot).FIELD(inventoryClosedSlot).FIELD(itemSlot);
    type.FIELD(inventorySlotsTransform).FIELD(itemSlotsTransform);
    type.FIELD(takeItemButton).FIELD(notTakeItemButton).FIELD(removeItemButton);
    type.FIELD(infoItemText).FIELD(takeItemText).FIELD(notTakeItemText).FIELD(removeItemText);
    type.FIELD(inventoryButtton).FIELD(mapButton).FIELD(sliderHandleImage).FIELD(sliderHandleSprite4);

    type.OPERATION(Initialization).OPERATION(InstantiateInventorySlots).OPERATION(UnlockClosedSlot);
    type.OPERATION(AddItem).OPERATION(CheckCountItemSlots).OPERATION(FindAndDestroyItemSlot);
    type.OPERATION(ResetSelectedSlots).OPERATION(InfoItem).OPERATION(ChangeTakeItemText);
    type.OPERATION(SetTakeItemButtonState).OPERATION(SetActiveTakeItemButton);
    type.OPERATION(TakeItem).OPERATION(NotTakeItem).OPERATION(RemoveItem);
}

Ref<PlayerTrigger> InventorySlots::Aim() const { return PlayerTrigger::instance; }
Ref<PlayerInventory> InventorySlots::Inventory() const { return PlayerInventory::instance; }

Task InventorySlots::Initialization() {
    if (!RegisterOrLeave(*this)) co_return;
    const auto& preferences = Use<Preferences>();
    // With nothing stored, each count keeps the value it already has.
    if (const auto stored = preferences.GetInt(openPlacesKey)) amountInventorySlots = Places(*stored);
    if (const auto stored = preferences.GetInt(lockedPlacesKey)) amountInventoryClosedSlots = Places(*stored);

    auto& assets = Use<Assets>();
    inventorySlotHandle = assets.Request(inventorySlot);
    inventoryClosedSlotHandle = assets.Request(inventoryClosedSlot);
    // Requested here but not awaited, since the grid needs only the other two; AddItem waits for
    // this one.
    itemSlotHandle = assets.Request(itemSlot);
    co_await inventorySlotHandle;
    co_await inventoryClosedSlotHandle;
    InstantiateInventorySlots();
    FitPanel();
}

void InventorySlots::FitPanel() {
    // Rounds up, and counts open places only. 9 places make 3 rows and leave the panel alone; 10
    // make 4 and reach 35 below; 18 make 6 and reach 35 + 2 * 100 = 235 below.
    const int rows = (amountInventorySlots + placesInRow - 1) / placesInRow;
    if (rows < firstOverhangingRow) return;
    auto& rect = Object().Get<Rect>();
    rect.SetUpperRight({0, 0});
    rect.SetLowerLeft({0, -firstOverhang - rowHeight * static_cast<float>(rows - firstOverhangingRow)});
}

// Both templates must have loaded, as their results are used at once. It only adds cells, so a
// caller that rebuilds the grid must destroy the old ones first. Open places are spawned before
// locked ones.
void InventorySlots::InstantiateInventorySlots() {
    const auto make = [&](int count, const Load<Template>& cell) {
        for (int i = 0; i < count; ++i) Use<Scenes>().Spawn(cell.Result(), *inventorySlotsTransform);
    };
    make(amountInventorySlots, inventorySlotHandle);
    make(amountInventoryClosedSlots, inventoryClosedSlotHandle);
}

Task InventorySlots::UnlockClosedSlot(int amountSlots) {
    // Both waits come before the counts change, because the rebuild below needs the templates
    // straight away.
    co_await inventorySlotHandle;
    co_await inventoryClosedSlotHandle;
    // Moves places from locked to open: with 6 open and 12 locked, an amountSlots of 3 gives 9 and
    // 9. Each count is clamped by itself.
    amountInventorySlots = Places(std::int64_t{amountInventorySlots} + amountSlots);
    amountInventoryClosedSlots = Places(std::int64_t{amountInventoryClosedSlots} - amountSlots);
    Use<Preferences>().SetInt(openPlacesKey, amountInventorySlots);
    Use<Preferences>().SetInt(lockedPlacesKey, amountInventoryClosedSlots);

    for (const auto& cell : inventorySlotsTransform->Children()) cell->Destroy();
    InstantiateInventorySlots();
}

Task InventorySlots::AddItem(Asset<Item> item) {
    co_await itemSlotHandle;
    MakeItemSlot(item);
    CheckCountItemSlots();
}

void InventorySlots::MakeItemSlot(const Asset<Item>& item) {
    SceneObject& cell = Use<Scenes>().Spawn(itemSlotHandle.Result(), *itemSlotsTransform);
    cell.SetName(SlotName(item.Address()));
    // Appending keeps the list oldest first, which decides the cell that a search by name finds.
    itemSlots.emplace_back(cell);
    auto& slot = cell.Get<ItemSlot>();
    slot.item = item;
    slot.icon->sprite = item->icon;
}

void InventorySlots::CheckCountItemSlots() {
    // As many cells as places still fit; with 6 places, the seventh cell sets this off.
    if (itemSlots.Count() <= amountInventorySlots) return;
    // Finds the oldest medkit or axe, whichever was added first. If there is neither, nothing is
    // dropped and the extra cell stays.
    const auto spare = std::ranges::find_if(itemSlots, [](const Ref<SceneObject>& cell) {
        return cell->Name() == "Medkit Slot" || cell->Name() == "Axe Slot";
    });
    if (spare != itemSlots.end()) Drop((*spare)->Get<ItemSlot>().item);
}

void InventorySlots::Drop(const Asset<Item>& item) {
    // One unit leaves the inventory for the one cell removed below, which keeps a cell for each
    // carried unit.
    Inventory()->RemoveItem(item, 1);
    FindAndDestroyItemSlot(item.Address());
}

void InventorySlots::FindAndDestroyItemSlot(const std::string& findItemName) {
    // Built before the cell is destroyed, because the name passed in may come from that cell's own
    // item.
    const std::string name = SlotName(findItemName);
    // Several cells can share a name. The first match is the oldest, and just that one goes; an
    // unknown name changes nothing.
    const auto cell = std::ranges::find(itemSlots, name, &SceneObject::Name);
    if (cell == itemSlots.end()) return;
    (*cell)->Destroy();
    // Erased at once, without waiting for the object to disappear, so that counts and later
    // searches skip it. The iterator is invalid from here on, which is why the log uses the name.
    itemSlots.erase(cell);
    ResetSelectedSlots();
    Log("Destroy Item Slot: {}", name);
}

}  // namespace game
