#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace Brackenfold::VuvodFramework {

class GenericObject;
class NEconomyModifier;
class NStoreControllerBase;
class ProductObject;
namespace Inventory {
class InventoryItemData;
}

// The saved record of one slot of the store screen, stored as JSON with its members in this order:
// {"itemId":12,"tierUnlocked":false,"prefId":0} (catalog index of the pick, bought, slot number).
struct NStoreItemSerializable {
    int32_t itemId = 0;
    bool tierUnlocked = false;
    int32_t prefId = 0;

    std::string ToJson() const;
    // Missing members keep their defaults; nothing for a text that is not a JSON object.
    static std::optional<NStoreItemSerializable> FromJson(std::string_view text);
};

// One pick of the store screen: a catalog entry, its inventory item, the modifier that prices it (none
// for base prices) and its slot's record once attached.
class NStoreItemBase {
public:
    GenericObject* item = nullptr;
    platform::Ref<Inventory::InventoryItemData> inventoryItem;
    int32_t index = -1;
    NEconomyModifier* modifier = nullptr;
    std::optional<NStoreItemSerializable> serialized;

    NStoreItemBase(Inventory::InventoryItemData* inventoryItem, GenericObject* entry, NEconomyModifier* modifier, int32_t index);
    // The product's item and catalog index, priced by its own modifier at the game clock's present.
    explicit NStoreItemBase(ProductObject* product);
    // The entry priced by its own modifier at the game clock's present.
    NStoreItemBase(Inventory::InventoryItemData* inventoryItem, GenericObject* entry, int32_t index);
    virtual ~NStoreItemBase() = default;

    GenericObject* Item() const { return item; }
    Inventory::InventoryItemData* InventoryItem() const { return inventoryItem.Get(); }
    const std::optional<NStoreItemSerializable>& SerializedData() const { return serialized; }
    virtual void SetSerializableData(const NStoreItemSerializable& record) { serialized = record; }
    // The slot's record says it was bought.
    bool Bought() const { return serialized && serialized->tierUnlocked; }

    // The first price as a whole number, changed by the pick's modifier alone (its `available` is not
    // asked), in single precision; 0 without an entry.
    double Cost() const;
    // Every price so changed; a multiplied price is cut to a whole number. Empty without an entry.
    std::vector<double> Costs() const;

    // The controller's store buys the entry (product or service) by catalog index; false once bought.
    virtual bool OnBuy(NStoreControllerBase& controller, int32_t quantity);
    // Sells one owned unit of a product pick back: its sale price into each of its price currencies.
    // Nothing, logged, when none is owned.
    virtual void OnSell();
};

}  // namespace Brackenfold::VuvodFramework
