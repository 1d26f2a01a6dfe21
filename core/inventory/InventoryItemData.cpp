/*
 * Fills an item from its content record and turns its saved state into the amount, unlock date and
 * flag that callers see. Saved state is read on demand: the accessors go through LoadedValues,
 * which triggers a read when nothing is loaded, and they fall back to neutral results when that
 * gives null. Amounts may still sit in an older variable, so reads merge that in through
 * StoredAmount, and amount writes end by zeroing it.
 */
#include "core/inventory/InventoryItemData.h"

#include <algorithm>
#include <exception>

#include "core/inventory/InventoryData.h"
#include "core/save/SaveManager.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework::Inventory {

NH_REGISTER_ASSET(InventoryItemData);

using StoredValues = InventoryItemStoredData::StoredValues;

void InventoryItemData::Read(const platform::AssetReader& r) {
    r.Read("multiplyIDAtCreationBy", multiplyIDAtCreationBy);
    r.Read("id", id);
    r.Read("localID", localID);
    r.Read("uniqueID", uniqueID);
    r.Read("dataName", dataName);
    r.ReadRecord("storedData", [this](const platform::AssetReader& stored) {
        // The ID is private to the record, so it passes through a local that starts from the
        // present value and is handed back by the setter.
        std::string variable = storedData.StoredJsonSmVariableID();
        stored.Read("storedJsonSmVariableID", variable);
        storedData.SetStoredJsonSmVariableID(std::move(variable));
    });
    r.Read("amountSmVariableID", amountSmVariableID);
    r.Read("hasDefaultValue", hasDefaultValue);
    r.Read("defaultValue", defaultValue);
    r.Read("hasUnlimitedAmount", hasUnlimitedAmount);
    r.Read("topAmount", topAmount);
    r.Read("description", description);
    r.Read("icon", icon);
    SetName(dataName);
    // Drops the GUID parsed from the previous uniqueID, so the next UniqueGUID call parses the new
    // text.
    uniqueGUID.reset();
}

const platform::Guid& InventoryItemData::UniqueGUID() const {
    static const platform::Guid kEmpty;
    // A text that does not parse leaves the cache empty and is tried again on the next call.
    if (!uniqueGUID) uniqueGUID = platform::Guid::TryParse(uniqueID);
    return uniqueGUID ? *uniqueGUID : kEmpty;
}

platform::Sprite* InventoryItemData::Icon() const {
    if (!iconLooked) {
        // Set before the search, so a path that finds no sprite is looked up just once.
        iconLooked = true;
        if (!icon.empty()) iconSprite = platform::Sprite::Find(icon);
    }
    return iconSprite.Get();
}

void InventoryItemData::SetParentInventory(InventoryData* inventory) { parentInventory = inventory; }

// ---- amounts ----

StoredValues* InventoryItemData::LoadedValues() {
    // A failed read leaves the record unloaded, so each later call tries again and logs again.
    if (!storedData.Loaded()) storedData.ReadData();
    return storedData.Values();
}

// A non-zero stored amount wins and the older variable is not consulted. Otherwise the older
// amount is clamped and kept in memory: with a limited top of 10, an old 50 becomes 10. If reading
// it throws, it counts as 0.
int32_t InventoryItemData::StoredAmount(StoredValues& values) {
    if (values.Amount() != 0 || amountSmVariableID.empty()) return values.Amount();
    int32_t legacy = 0;
    try {
        legacy = SaveManager::GetPersistentVariable<int32_t>(std::string_view(amountSmVariableID), 0);
    } catch (const std::exception& e) {
        platform::Log::Error("[InventoryItemData] The legacy amount of " + dataName + " does not read: " + e.what());
    }
    // The player's amount from the older storage; it goes into the stored values with their next write.
    if (legacy != 0) values.StoreAmount(std::max(0, std::min(legacy, Top())));
    return values.Amount();
}

// Called after the new amount is stored. Without it, an item set to 0 would pick its old amount up
// again on the next read.
void InventoryItemData::ZeroLegacyAmount() {
    if (!amountSmVariableID.empty()) SaveManager::SetPersistentVariable(std::string_view(amountSmVariableID), int32_t{0});
}

int32_t InventoryItemData::GetAmount() {
    StoredValues* values = LoadedValues();
    const int32_t amount = values ? StoredAmount(*values) : 0;
    // The default also applies when the values could not be loaded, and it is returned without
    // clamping to the top.
    if (amount != 0 || !hasDefaultValue) return amount;
    return defaultValue;
}

void InventoryItemData::SetAmount(int32_t newAmount) {
    const int32_t top = Top();
    StoredValues* values = LoadedValues();
    if (!values) return;  // no stored values to write to (logged by the read)
    // The setter writes at once, so the first call writes twice: the date with the previous
    // amount, then the new amount.
    if (values->FirstUnlockDate().empty())
        values->SetFirstUnlockDate(
            TimeManager::NTimeManager::CurrentTime().ToString(FirstUnlockDateFormat, platform::CultureInfo::Invariant()));
    // With a limited top of 3, a request for 5 gives 3 and one for -2 gives 0.
    const int32_t amount = std::max(0, std::min(newAmount, top));
    values->SetAmount(amount);
    ZeroLegacyAmount();
    // Raised last and with the clamped amount, so a handler that looks at the stored values finds
    // them already updated.
    AmountChanged.Raise(amount);
}

void InventoryItemData::SetTopAmount(int32_t newTopAmount, bool hasLimitedAmount) {
    hasUnlimitedAmount = hasLimitedAmount;
    topAmount = newTopAmount;
    StoredValues* values = LoadedValues();
    if (!values) return;
    // Top() already uses the fields set above. StoredAmount must run before the older variable is
    // zeroed, or an amount held only there would be lost.
    values->SetAmount(std::max(0, std::min(StoredAmount(*values), Top())));
    ZeroLegacyAmount();
}

std::string InventoryItemData::GetFirstUnlockDate() {
    StoredValues* values = LoadedValues();
    return values ? values->FirstUnlockDate() : std::string();
}

// The text is stored as given. An empty one makes the next SetAmount stamp the current time.
void InventoryItemData::SetFirstUnlockDate(std::string date) {
    if (StoredValues* values = LoadedValues()) values->SetFirstUnlockDate(std::move(date));
}

bool InventoryItemData::GetIsRecentlyUnlock() {
    StoredValues* values = LoadedValues();
    return values && values->IsRecentlyUnlock();
}

void InventoryItemData::SetIsRecentlyUnlock(bool flag) {
    if (StoredValues* values = LoadedValues()) values->SetIsRecentlyUnlock(flag);
}

// Goes through GetAmount, so an item with a non-zero default counts as unlocked while its stored
// amount is 0.
bool InventoryItemData::IsUnlocked() { return GetAmount() != 0; }

bool InventoryItemData::IsConsumable() { return topAmount >= 2 || hasUnlimitedAmount; }

// ---- stored-data variable ----

void InventoryItemData::InitializeStoredData() { storedData.Initialize(); }

platform::Guid InventoryItemData::GetStoredDataSMVariableGUID() const {
    return platform::Guid::TryParse(storedData.StoredJsonSmVariableID()).value_or(platform::Guid());
}

std::string InventoryItemData::GetStoredDataSMVariableName() const { return "InventoryItemStoredData_" + std::to_string(id); }

VariableRev InventoryItemData::GetStoredDataSMVariableForReview(VariableRev& amountVariable) const {
    // Cleared first, so a record the caller reuses does not keep an earlier item's definition.
    amountVariable = VariableRev();
    if (!amountSmVariableID.empty()) {
        // Without a parent the prefix is empty, and an item named Coins gives "_Coins".
        const std::string inventory = ParentInventory() ? ParentInventory()->DataName() : std::string();
        amountVariable = VariableRev(inventory + "_" + dataName, "0", TypeData::Int, inventory, description,
                                     platform::Guid::TryParse(amountSmVariableID).value_or(platform::Guid()));
    }
    // The "{}" default is a text that FromJson accepts, giving amount 0, no date and a false flag.
    return VariableRev(GetStoredDataSMVariableName(), "{}", TypeData::String, std::string(InventoryItemStoredData::SmVariableCollection), "",
                       GetStoredDataSMVariableGUID());
}

}  // namespace Brackenfold::VuvodFramework::Inventory
