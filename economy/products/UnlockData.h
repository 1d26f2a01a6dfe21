#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"

namespace platform {
class AssetReader;
}
namespace Brackenfold::VuvodFramework::Inventory {
class InventoryItemData;
}

namespace Fennmoor::Nookhaven::Data {

// How far a product is from being affordable by reputation. Set at start and on every reputation
// change; never saved.
enum class AvailableStatus : int32_t { Locked = 0, JustDiscovered = 1, Available = 2 };

// A product's ownership, availability and "new" flag. Ownership is the framework inventory item the
// record names (amount 1 = owned), asked afresh on each read; without a linked item an in-memory flag
// stands in for the run. The GUID names the persistent variable in which the owning product keeps its
// own record.
class UnlockData {
public:
    platform::Event<UnlockData&> AvailableStatusChanged;
    platform::Event<UnlockData&> UnlockStateChanged;
    platform::Event<UnlockData&> NewStateChanged;

    UnlockData() = default;
    UnlockData(std::string inventoryName, std::string inventoryItemName)
        : _inventoryName(std::move(inventoryName)), _inventoryItemName(std::move(inventoryItemName)) {}

    const std::string& StringGUID() const { return _saveGUID; }
    // The all-zero GUID when the text is empty or not a GUID.
    platform::Guid Guid() const;
    void SetGuid(const platform::Guid& value) { _saveGUID = value.ToString(); }

    const std::string& InventoryName() const { return _inventoryName; }
    // Also forgets the resolved item, so the next access looks it up again.
    void SetInventoryName(std::string value);
    const std::string& InventoryItemName() const { return _inventoryItemName; }
    // Inventory name and item name with nothing between them: the product's id in messages and
    // analytics.
    std::string SaveName() const { return _inventoryName + _inventoryItemName; }

    // The linked item's unlock state (the in-memory flag without one), or unlocked by default.
    bool IsUnlocked() const;
    // Owns the product: the item's amount becomes 1 (stored), the new flag is raised when it was not,
    // then UnlockStateChanged. Again on an owned product, the write and the event repeat. A named item
    // that cannot be found is logged and the in-memory flag owns the product for the run.
    void SetUnlocked();

    AvailableStatus Status() const { return _availableStatus; }
    // Raises AvailableStatusChanged when the value differs.
    void SetStatus(AvailableStatus value);
    bool ShouldNotifyNew() const { return _shouldNotifyNew; }
    bool IsNew() const { return _isNew; }
    // Raises NewStateChanged when the value differs.
    void SetIsNew(bool value);
    double ReputationNeeded() const { return _reputationNeeded; }
    void SetReputationNeeded(double value) { _reputationNeeded = value; }
    bool IsUnlockedByDefault() const { return _isUnlockedByDefault; }
    platform::Object* Owner() const { return _owner.Get(); }
    void SetOwner(platform::Object* owner) { _owner = owner; }

    // The linked inventory item, found on first use and kept: by name in the named inventory, or the
    // first of that name in the whole catalogue when no inventory is named; none for a blank name. A
    // failed look-up is tried again on the next access.
    Brackenfold::VuvodFramework::Inventory::InventoryItemData* ItemData() const;
    // Whether the item name is blank: the record is owned in memory only, and says nothing when unlocked.
    bool NamesNoItem() const;

    void Read(const platform::AssetReader& reader);

private:
    std::string _saveGUID;
    std::string _inventoryName;
    std::string _inventoryItemName;
    bool _isUnlocked = false;
    AvailableStatus _availableStatus = AvailableStatus::Locked;
    bool _shouldNotifyNew = false;
    bool _isNew = false;
    double _reputationNeeded = 0;
    bool _isUnlockedByDefault = false;
    mutable platform::Ref<Brackenfold::VuvodFramework::Inventory::InventoryItemData> _itemData;
    platform::Ref<platform::Object> _owner;
};

}  // namespace Fennmoor::Nookhaven::Data
