#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/inventory/InventoryItemStoredData.h"
#include "core/save/VariableRecords.h"
#include "platform/engine/Asset.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"

namespace platform {
class Sprite;
}

namespace Brackenfold::VuvodFramework::Inventory {

class InventoryData;

// One countable thing of the catalogue, and the player's amount of it (kept in its stored values). The
// amount is also an unlock state (0 = locked), a currency balance or a counter. Item kinds derive from it
// and may override the virtual operations.
//
// Content, inside an inventory's "items": {"id": 100001, "localID": 1, "uniqueID": GUID text, "dataName":
// "Coins", "storedData": {"storedJsonSmVariableID": GUID text}, "amountSmVariableID": GUID text or "",
// "hasDefaultValue": false, "defaultValue": 0, "hasUnlimitedAmount": true, "topAmount": 1, "description":
// "...", "icon": sprite path}; an optional "type" names a registered item kind.
class InventoryItemData : public platform::Asset {
public:
    static constexpr int32_t UnlimitedTop = 2147483647;

    int32_t multiplyIDAtCreationBy = 100000;  // kept for the tools that create items
    int32_t id = 0;
    int32_t localID = 0;
    std::string uniqueID;
    std::string dataName;
    InventoryItemStoredData storedData;
    // GUID text of the whole-number variable that held the amount in an older storage; may be empty.
    std::string amountSmVariableID;
    bool hasDefaultValue = false;
    int32_t defaultValue = 0;
    bool hasUnlimitedAmount = false;
    int32_t topAmount = 1;
    std::string description;
    std::string icon;  // the sprite's resource path
    // Raised with the new amount after every amount write.
    platform::Event<int32_t> AmountChanged;

    InventoryItemData() { storedData.SetItemData(this); }

    void Read(const platform::AssetReader& reader) override;

    int32_t MultiplyIDAtCreationBy() const { return multiplyIDAtCreationBy; }
    int32_t ID() const { return id; }
    int32_t LocalID() const { return localID; }
    const std::string& UniqueID() const { return uniqueID; }
    // uniqueID as a GUID, parsed on first read (the empty GUID while it does not parse).
    const platform::Guid& UniqueGUID() const;
    const std::string& DataName() const { return dataName; }
    InventoryItemStoredData& StoredData() { return storedData; }
    const InventoryItemStoredData& StoredData() const { return storedData; }
    bool HasDefaultValue() const { return hasDefaultValue; }
    int32_t DefaultValue() const { return defaultValue; }
    bool HasUnlimitedAmount() const { return hasUnlimitedAmount; }
    int32_t TopAmount() const { return topAmount; }
    const std::string& Description() const { return description; }
    // The icon sprite, found by its path on first read; null when the item has none.
    platform::Sprite* Icon() const;
    InventoryData* ParentInventory() const { return parentInventory.Get(); }
    void SetParentInventory(InventoryData* inventory);

    // The stored amount, or defaultValue while that is 0 and the item has a default. A legacy amount left
    // in the older storage counts while the stored amount is 0, and is carried into the stored values on
    // their next write.
    virtual int32_t GetAmount();
    // Clamps to 0 .. top (no top when unlimited), stamps the first unlock date from the game clock on the
    // first write, writes the values, zeroes the legacy amount and raises AmountChanged, on every call.
    virtual void SetAmount(int32_t newAmount);
    // `hasLimitedAmount` true makes the item unlimited. The amount is clamped again and written.
    virtual void SetTopAmount(int32_t newTopAmount, bool hasLimitedAmount);
    virtual std::string GetFirstUnlockDate();
    virtual void SetFirstUnlockDate(std::string date);
    virtual bool GetIsRecentlyUnlock();
    virtual void SetIsRecentlyUnlock(bool flag);
    // GetAmount() is not 0.
    virtual bool IsUnlocked();
    // topAmount of 2 or more, or unlimited.
    virtual bool IsConsumable();

    // Reads the stored values.
    void InitializeStoredData();
    // The GUID of the stored-data variable; the empty GUID when its text is empty (or not a GUID).
    platform::Guid GetStoredDataSMVariableGUID() const;
    // "InventoryItemStoredData_" + id.
    std::string GetStoredDataSMVariableName() const;
    // The definition the item expects for its stored data; `amountVariable` gets that of the legacy amount
    // variable (empty when the item names none).
    VariableRev GetStoredDataSMVariableForReview(VariableRev& amountVariable) const;

    // The date form of the first unlock date: "MM/dd/yyyy HH:mm:ss", invariant culture.
    static constexpr std::string_view FirstUnlockDateFormat = "MM/dd/yyyy HH:mm:ss";

protected:
    // The loaded values, read first when they are not loaded; null when they cannot be read.
    InventoryItemStoredData::StoredValues* LoadedValues();

private:
    // The stored amount, with a non-zero legacy amount taken in while it is 0.
    int32_t StoredAmount(InventoryItemStoredData::StoredValues& values);
    void ZeroLegacyAmount();
    int32_t Top() const { return hasUnlimitedAmount ? UnlimitedTop : topAmount; }

    platform::Ref<InventoryData> parentInventory;
    mutable std::optional<platform::Guid> uniqueGUID;
    mutable platform::Ref<platform::Sprite> iconSprite;
    mutable bool iconLooked = false;
};

}  // namespace Brackenfold::VuvodFramework::Inventory
