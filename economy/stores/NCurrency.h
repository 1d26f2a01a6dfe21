#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Guid.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::VuvodFramework {

class VariableBase;
namespace Inventory {
class InventoryItemData;
}

// Something the store model can charge or pay: a saved variable holding a double, or an inventory item
// whose owned amount is the balance. A variable that is one of the economy manager's wallets is written
// through the manager, so its wallet events and counters follow.
// Content: {"variableSelected": true, "guid": GUID text}.
class NCurrency {
public:
    bool variableSelected = false;
    std::string guid;

    NCurrency() = default;
    // A variable currency; an empty record for none.
    explicit NCurrency(const VariableBase* variable);
    explicit NCurrency(const Inventory::InventoryItemData* item);

    // The parsed guid (kept once it parses); the empty GUID, with a debug line, for a text that is not one.
    platform::Guid GetGuid() const;
    const std::string& GetGuidString() const { return guid; }
    bool isVariable() const { return variableSelected; }
    bool isInventoryItem() const { return !variableSelected; }
    // The variable or item it names; null when it does not exist (or is of the other kind).
    VariableBase* Variable() const;
    Inventory::InventoryItemData* Item() const;

    // The variable's or the item's name; "<none>" when it does not exist.
    std::string GetName() const;
    // "Collection:Variable" or "Inventory/Item"; "<none>" when it does not exist.
    std::string GetFullName() const;

    // The balance: the variable's value (0 when not defined) or the item's owned amount (0 without item).
    double GetValue() const;
    // Writes the balance; an item takes the value truncated toward zero (saturating). A missing item or a
    // NaN amount is logged and writes nothing.
    void SetValue(double value) const;
    // Variable: value plus the argument. Item: owned amount plus the argument truncated toward zero.
    void AddValue(double value) const;

    // Equal hash codes and then the same (guid, variableSelected) pair; false for null.
    bool Equals(const NCurrency* other) const;
    bool operator==(const NCurrency& other) const { return Equals(&other); }
    int32_t GetHashCode() const;

    void Read(const platform::AssetReader& r);

private:
    void SetItemAmount(int64_t amount) const;
    mutable std::optional<platform::Guid> Nguid;
};

// The position of the last currency of the list that is that very object / an item currency of that item /
// a variable currency of that variable; -1 when none.
int FindLastCurrency(const std::vector<NCurrency>& list, const NCurrency* currency);
int FindLastCurrency(const std::vector<NCurrency>& list, const Inventory::InventoryItemData* item);
int FindLastCurrency(const std::vector<NCurrency>& list, const VariableBase* variable);

}  // namespace Brackenfold::VuvodFramework
