#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"

namespace platform {
class AssetReader;
}
namespace Brackenfold::VuvodFramework::Inventory {
class InventoryItemData;
}

namespace Brackenfold::NarrativeEngine {

// An inventory item an activity's rules name, by the item's unique id in the catalogue:
// {"itemData": "<GUID>"}.
class NActivityInventoryItem {
public:
    // The item's uniqueID.
    std::string itemData;

    NActivityInventoryItem() = default;
    explicit NActivityInventoryItem(VuvodFramework::Inventory::InventoryItemData* item);

    // The catalogue's item; null when the catalogue has none of that id (logged once by this record).
    VuvodFramework::Inventory::InventoryItemData* ItemData() const;

    void Read(const platform::AssetReader& reader);

private:
    mutable platform::Ref<VuvodFramework::Inventory::InventoryItemData> _item;
    mutable bool _reportedMissing = false;
};

// An item the activity takes when it is generated: {"itemData": .., "quantity": n}.
class NActivityConsumableInventoryItem : public NActivityInventoryItem {
public:
    int32_t quantity = 0;

    using NActivityInventoryItem::NActivityInventoryItem;
    int32_t Quantity() const { return quantity; }
    void Read(const platform::AssetReader& reader);
};

// An amount the activity needs: {"itemData": .., "mode": 0..3, "quantity": n}.
class NActivityRequiredInventoryItem : public NActivityInventoryItem {
public:
    enum class Mode : int32_t { Default = 0, Equals = 1, GreaterThan = 2, SmallerThan = 3 };

    Mode mode = Mode::Default;
    int32_t quantity = 1;

    using NActivityInventoryItem::NActivityInventoryItem;
    Mode ModeType() const { return mode; }
    int32_t Quantity() const { return quantity; }
    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine
