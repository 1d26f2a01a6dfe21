#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brackenfold::VuvodFramework::Inventory {

class InventoryItemData;

// The link from an item to its stored values: the GUID text of the text persistent variable (collection
// "InventoryStoredData") that holds the item's JSON, and the values once read. Every change of the values is
// written through to the save manager at once.
class InventoryItemStoredData {
public:
    static constexpr std::string_view SmVariableCollection = "InventoryStoredData";

    // The player's state of one item. Each setter stores the value and then writes the item's JSON.
    class StoredValues {
    public:
        StoredValues() = default;
        void Initialize(InventoryItemData* owner) { itemData = owner; }

        int32_t Amount() const { return amount; }
        void SetAmount(int32_t value);
        const std::string& FirstUnlockDate() const { return firstUnlockDate; }
        void SetFirstUnlockDate(std::string value);
        bool IsRecentlyUnlock() const { return isRecentlyUnlock; }
        void SetIsRecentlyUnlock(bool value);
        // Stores an amount without writing (it goes out with the next write).
        void StoreAmount(int32_t value) { amount = value; }

        // {"amount":N,"firstUnlockDate":"...","isRecentlyUnlock":B}: these members, in this order, no blanks.
        std::string ToJson() const;
        // Reads "{}" or any subset of the members; a missing member keeps its default. Nothing for a text that
        // is not such an object (`error` tells why).
        static std::optional<StoredValues> FromJson(std::string_view text, std::string& error);

    private:
        void Write();
        InventoryItemData* itemData = nullptr;  // the owner; not written
        int32_t amount = 0;
        std::string firstUnlockDate;
        bool isRecentlyUnlock = false;
    };

    InventoryItemStoredData() = default;
    // Lives inside its item, which is never copied.
    InventoryItemStoredData(const InventoryItemStoredData&) = delete;
    InventoryItemStoredData& operator=(const InventoryItemStoredData&) = delete;

    // Reads the stored values (the same as ReadData).
    void Initialize() { ReadData(); }
    // Reads the item's JSON from its variable, replacing any values read before. Without a variable GUID, or
    // with a stored text that does not read, the error is logged and the values stay as they were.
    void ReadData();
    // Writes the loaded values' JSON to the variable; nothing when no values are loaded.
    void WriteData();

    // The loaded values; null until read.
    StoredValues* Values() { return values ? &*values : nullptr; }
    const StoredValues* Values() const { return values ? &*values : nullptr; }
    bool Loaded() const { return values.has_value(); }
    const std::string& StoredJsonSmVariableID() const { return storedJsonSmVariableID; }
    void SetStoredJsonSmVariableID(std::string id) { storedJsonSmVariableID = std::move(id); }
    // "InventoryItemStoredData_" + the item's id.
    std::string StoredJsonSmVariableName() const;

    InventoryItemData* ItemData() const { return itemData; }
    void SetItemData(InventoryItemData* owner) { itemData = owner; }

private:
    InventoryItemData* itemData = nullptr;  // the owning item (this record lives inside it)
    std::string storedJsonSmVariableID;
    bool hadReadedInRuntime = false;  // kept with the record; nothing reads it
    std::optional<StoredValues> values;
};

}  // namespace Brackenfold::VuvodFramework::Inventory
