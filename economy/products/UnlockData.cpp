/*
 * Decides whether a product is owned, and announces changes to its ownership, availability and
 * "new" mark. Ownership questions go through ItemData(), which resolves the inventory item from
 * its names and keeps the result; both IsUnlocked() and SetUnlocked() fall back to a flag in
 * memory when no item resolves. Changing the inventory name or reading the asset fields drops the
 * kept item, so it cannot outlive the names it was found by.
 */
#include "economy/products/UnlockData.h"

#include <algorithm>
#include <cctype>

#include "core/inventory/InventoryDatabase.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven::Data {
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using Brackenfold::VuvodFramework::Inventory::InventoryItemData;

platform::Guid UnlockData::Guid() const { return platform::Guid::TryParse(_saveGUID).value_or(platform::Guid::Empty()); }

void UnlockData::SetInventoryName(std::string value) {
    _inventoryName = std::move(value);
    _itemData.Reset();
}

// An empty name counts as blank too, since all_of holds for an empty range. The characters are
// taken as unsigned because isspace is undefined for negative values.
bool UnlockData::NamesNoItem() const {
    return std::all_of(_inventoryItemName.begin(), _inventoryItemName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

InventoryItemData* UnlockData::ItemData() const {
    if (_itemData) return _itemData.Get();
    if (NamesNoItem()) return nullptr;
    InventoryItemData* found = nullptr;
    // Without an inventory name the whole catalogue is searched. With one, the search stays inside
    // that inventory: if the inventory or the item is not there, the result is null and other
    // inventories are not tried.
    if (_inventoryName.empty()) {
        found = InventoryDatabase::GetItemByName(_inventoryItemName);
    } else if (auto* inventory = InventoryDatabase::GetInventoryByName(_inventoryName)) {
        for (const auto& item : inventory->Items())
            if (item->DataName() == _inventoryItemName) {
                found = item.get();
                break;
            }
    }
    // Storing null leaves the reference unset, so a failed look-up is not remembered and the next
    // call searches again.
    _itemData = found;
    return found;
}

// The order sets the precedence: the default wins over everything, then the item's own state. The
// flag in memory counts only while no item resolves; once one does, the item alone answers.
bool UnlockData::IsUnlocked() const {
    if (_isUnlockedByDefault) return true;
    if (InventoryItemData* item = ItemData()) return item->IsUnlocked();
    return _isUnlocked;
}

void UnlockData::SetUnlocked() {
    if (InventoryItemData* item = ItemData()) {
        item->SetAmount(1);
    } else {
        _isUnlocked = true;
        // A record that names no item (a skin group's or a bundle's, worked out from its items) is owned
        // in memory by design; only a named item that is missing is a content fault.
        if (!NamesNoItem()) platform::Log::Error("No Inventory item associated: " + _inventoryName + " " + _inventoryItemName);
    }
    // Ownership is already stored here, so listeners of both events see the product as owned.
    // NewStateChanged comes first, and is skipped if the mark was already up.
    if (!_isNew) {
        _isNew = true;
        NewStateChanged.Raise(*this);
    }
    UnlockStateChanged.Raise(*this);
}

void UnlockData::SetStatus(AvailableStatus value) {
    if (value == _availableStatus) return;
    // Stored before the event, so a listener that reads Status() gets the new value.
    _availableStatus = value;
    AvailableStatusChanged.Raise(*this);
}

void UnlockData::SetIsNew(bool value) {
    if (value == _isNew) return;
    _isNew = value;
    NewStateChanged.Raise(*this);
}

void UnlockData::Read(const platform::AssetReader& r) {
    r.Read("_saveGUID", _saveGUID);
    r.Read("_inventoryName", _inventoryName);
    r.Read("_inventoryItemName", _inventoryItemName);
    r.Read("_shouldNotifyNew", _shouldNotifyNew);
    r.Read("_reputationNeeded", _reputationNeeded);
    r.Read("_isUnlockedByDefault", _isUnlockedByDefault);
    _itemData.Reset();
}

}  // namespace Fennmoor::Nookhaven::Data
