#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/inventory/InventoryData.h"
#include "core/save/AssetPaths.h"
#include "platform/engine/Asset.h"
#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework::Inventory {

// Where the catalogue lives.
struct InventorySystemPaths {
    // Folder "Inventory", asset "InventoryDatabase": loaded from Inventory/InventoryDatabase.
    static const ResourcesAssetPath& Database();
};

// The catalogue: every inventory with its items, loaded once from its resource path, and the look-ups
// over it by id, GUID, name and stored-data variable. The indexes are built from the asset at first use
// and kept while that asset lives. Duplicate keys keep the first entry (logged).
//
// Content: {"type": "InventoryDatabase", "inventories": [inventory, ...]}.
class InventoryDatabase : public platform::Asset {
public:
    std::vector<std::unique_ptr<InventoryData>> inventories;

    void Read(const platform::AssetReader& reader) override;

    // The database asset, loaded by its path when none is held (or the held one was destroyed); null,
    // logged, when it does not exist.
    static InventoryDatabase* AssetInstance();

    // The inventories in authored order (empty without a database).
    static const std::vector<std::unique_ptr<InventoryData>>& Inventories();
    static const std::vector<std::unique_ptr<InventoryData>>& GetAllInventories() { return Inventories(); }
    // Every item, inventory by inventory, each in authored order.
    static std::vector<InventoryItemData*> GetAllItems();

    static InventoryData* GetInventoryByID(int32_t id);
    static InventoryData* GetInventoryByUniqueID(const platform::Guid& id);
    // Null for a text that is not a GUID.
    static InventoryData* GetInventoryByUniqueID(std::string_view id);
    static InventoryData* GetInventoryByName(std::string_view name);

    static InventoryItemData* GetItemByID(int32_t id);
    static InventoryItemData* GetItemByUniqueID(const platform::Guid& id);
    // Null for a text that is not a GUID.
    static InventoryItemData* GetItemByUniqueID(std::string_view id);
    // Every item of that name, in index order (inventory order, then item order).
    static std::vector<InventoryItemData*> GetItemsByName(std::string_view name);
    static InventoryItemData* GetItemByName(std::string_view name);
    // Every item whose stored-data variable has that GUID; empty for a text that is not a GUID.
    static std::vector<InventoryItemData*> GetItemsBySMVariableID(std::string_view id);
    static InventoryItemData* GetItemBySMVariableID(std::string_view id);

    // Forgets the held asset and its indexes (a new world starts with none).
    static void ResetForNewWorld();

private:
    using Position = std::pair<size_t, size_t>;  // inventory position, item position
    struct Indexes {
        platform::Ref<InventoryDatabase> assetInstance;
        bool indexedInventories = false;
        bool indexedItems = false;
        std::unordered_map<platform::Guid, size_t> guidToInventory;
        std::unordered_map<int32_t, size_t> idToInventory;
        std::map<std::string, size_t, std::less<>> nameToInventory;
        std::unordered_map<platform::Guid, Position> guidToItem;
        std::unordered_map<int32_t, Position> idToItem;
        std::map<std::string, std::vector<Position>, std::less<>> nameToItem;
        std::unordered_map<platform::Guid, std::vector<Position>> smIDToItem;
    };
    static Indexes& State();
    // The database with its inventory (or item) indexes built; null without a database.
    static InventoryDatabase* Indexed(bool items);
    void IndexInventories(Indexes& s) const;
    void IndexItems(Indexes& s) const;
    InventoryItemData* At(const Position& p) const { return inventories[p.first]->items[p.second].get(); }
    std::vector<InventoryItemData*> At(const std::vector<Position>& list) const;
};

}  // namespace Brackenfold::VuvodFramework::Inventory
