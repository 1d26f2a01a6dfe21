/*
 * Ties an item id read from an asset to the catalogue's item, which is looked up at the first
 * ItemData() call and then kept. Read the record before that call, because an item already found
 * is not looked up again for a new id.
 */
#include "narrative/activities/NActivityInventoryItem.h"

#include "core/inventory/InventoryDatabase.h"
#include "core/inventory/InventoryItemData.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using VuvodFramework::Inventory::InventoryDatabase;
using VuvodFramework::Inventory::InventoryItemData;

NActivityInventoryItem::NActivityInventoryItem(InventoryItemData* item) : itemData(item ? item->UniqueID() : std::string()), _item(item) {}

InventoryItemData* NActivityInventoryItem::ItemData() const {
    if (!_item && !itemData.empty()) _item = InventoryDatabase::GetItemByUniqueID(itemData);
    // An empty id skips the lookup but is reported too. A failed lookup is tried again at the next
    // call; only the message is limited to one.
    if (!_item && !_reportedMissing) {
        _reportedMissing = true;
        platform::Log::Error("[NActivityInventoryItem] The inventory has no item \"" + itemData +
                             "\"; the activity rules count it as a locked item with no amount.");
    }
    return _item.Get();
}

void NActivityInventoryItem::Read(const platform::AssetReader& reader) { reader.Read("itemData", itemData); }

void NActivityConsumableInventoryItem::Read(const platform::AssetReader& reader) {
    // Read is not virtual, so each derived record calls the base itself to get its itemData.
    NActivityInventoryItem::Read(reader);
    reader.Read("quantity", quantity);
}

void NActivityRequiredInventoryItem::Read(const platform::AssetReader& reader) {
    NActivityInventoryItem::Read(reader);
    reader.Read("mode", mode);
    reader.Read("quantity", quantity);
}

}  // namespace Brackenfold::NarrativeEngine
