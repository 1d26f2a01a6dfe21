/*
 * Loads the catalogue asset on demand and answers look-ups over it from lazily built indexes. The
 * static look-ups share one Indexes object: Indexed fetches the asset through AssetInstance,
 * builds what is still missing, and the caller then searches State() and turns the position it
 * finds into a pointer. Inventory look-ups build only the inventory indexes, while item look-ups
 * build both sets. The pointers handed out belong to the asset, and the indexes are replaced
 * together with it.
 */
#include "core/inventory/InventoryDatabase.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework::Inventory {

NH_REGISTER_ASSET(InventoryDatabase);

const ResourcesAssetPath& InventorySystemPaths::Database() {
    static const ResourcesAssetPath path("Inventory", "InventoryDatabase", ".asset");
    return path;
}

void InventoryDatabase::Read(const platform::AssetReader& r) {
    inventories.clear();
    r.ForEachRecord("inventories", [this](const platform::AssetReader& entry) {
        if (!entry.IsRecord()) {
            platform::Log::Error("[InventoryDatabase] An inventory is not a JSON object; it is left out.");
            return;
        }
        // Every inventory is a plain InventoryData; only the items inside choose their class by a
        // "type" field.
        auto inventory = std::make_unique<InventoryData>();
        inventory->Read(entry);
        inventories.push_back(std::move(inventory));
    });
}

InventoryDatabase::Indexes& InventoryDatabase::State() {
    static Indexes state;
    return state;
}

void InventoryDatabase::ResetForNewWorld() { State() = Indexes(); }

InventoryDatabase* InventoryDatabase::AssetInstance() {
    Indexes& s = State();
    if (!s.assetInstance) {
        const ResourcesAssetPath& path = InventorySystemPaths::Database();
        InventoryDatabase* loaded = platform::Resources::Load<InventoryDatabase>(path.AssetPathInResources);
        // Nothing is remembered about a failed load, so every later call tries again and logs
        // again.
        if (!loaded) {
            platform::Log::Error(path.AssetName + " doesn't exist in " + path.AssetFullPath);
            return nullptr;
        }
        // A new asset gets new indexes.
        s = Indexes();
        // Set after the assignment above, which would otherwise clear the reference along with the
        // old indexes.
        s.assetInstance = loaded;
    }
    return s.assetInstance.Get();
}

// ---- indexes ----

InventoryDatabase* InventoryDatabase::Indexed(bool items) {
    // The asset comes first because AssetInstance may replace the whole Indexes object; checking
    // the flags before it could trust indexes of an asset that is gone.
    InventoryDatabase* db = AssetInstance();
    if (!db) return nullptr;
    Indexes& s = State();
    if (!s.indexedInventories) db->IndexInventories(s);
    if (items && !s.indexedItems) db->IndexItems(s);
    return db;
}

namespace {
void LogDuplicate(const std::string& what) {
    platform::Log::Error("[InventoryDatabase] " + what + " is used more than once; the first keeps it.");
}
}  // namespace

// The maps hold positions, not pointers. Inventories or items that are added, removed or
// renumbered after this has run are not reflected until the indexes are reset.
void InventoryDatabase::IndexInventories(Indexes& s) const {
    for (size_t i = 0; i < inventories.size(); ++i) {
        const InventoryData& inv = *inventories[i];
        // emplace leaves an existing entry alone and reports false, which is how the first one
        // wins. Inventories whose uniqueID does not parse all use the empty GUID here, so from the
        // second on they are logged as duplicates.
        if (!s.guidToInventory.emplace(inv.UniqueGUID(), i).second) LogDuplicate("The inventory GUID \"" + inv.UniqueID() + "\"");
        if (!s.idToInventory.emplace(inv.ID(), i).second) LogDuplicate("The inventory id " + std::to_string(inv.ID()));
        if (!s.nameToInventory.emplace(inv.DataName(), i).second) LogDuplicate("The inventory name \"" + inv.DataName() + "\"");
    }
    s.indexedInventories = true;
}

void InventoryDatabase::IndexItems(Indexes& s) const {
    for (size_t i = 0; i < inventories.size(); ++i) {
        const auto& items = inventories[i]->Items();
        for (size_t j = 0; j < items.size(); ++j) {
            const InventoryItemData& item = *items[j];
            const Position p{i, j};
            // Only the GUID index skips an item with an unreadable id; the item still enters the
            // three indexes below.
            if (auto guid = platform::Guid::TryParse(item.UniqueID())) {
                if (!s.guidToItem.emplace(*guid, p).second) LogDuplicate("The item GUID \"" + item.UniqueID() + "\"");
            } else {
                platform::Log::Error("[InventoryDatabase] The item " + item.DataName() + " (id " + std::to_string(item.ID()) +
                                     ") has the unique id \"" + item.UniqueID() + "\", which is not a GUID; it cannot be found by it.");
            }
            if (!s.idToItem.emplace(item.ID(), p).second) LogDuplicate("The item id " + std::to_string(item.ID()));
            // Names and stored-data variables may be shared by several items, so these two collect
            // lists and log no duplicates. The loops run in authored order, and the lists keep it.
            s.nameToItem[item.DataName()].push_back(p);
            s.smIDToItem[item.GetStoredDataSMVariableGUID()].push_back(p);
        }
    }
    s.indexedItems = true;
}

std::vector<InventoryItemData*> InventoryDatabase::At(const std::vector<Position>& list) const {
    std::vector<InventoryItemData*> out;
    out.reserve(list.size());
    for (const Position& p : list) out.push_back(At(p));
    return out;
}

// ---- look-ups ----

const std::vector<std::unique_ptr<InventoryData>>& InventoryDatabase::Inventories() {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::vector<std::unique_ptr<InventoryData>> kNone;
    InventoryDatabase* db = AssetInstance();
    return db ? db->inventories : kNone;
}

std::vector<InventoryItemData*> InventoryDatabase::GetAllItems() {
    std::vector<InventoryItemData*> out;
    // Walks the asset directly and builds no index, so it does not trigger the duplicate checks.
    for (const auto& inventory : Inventories())
        for (const auto& item : inventory->Items()) out.push_back(item.get());
    return out;
}

InventoryData* InventoryDatabase::GetInventoryByID(int32_t id) {
    InventoryDatabase* db = Indexed(false);
    if (!db) return nullptr;
    // State() may be searched only after Indexed has returned a database; before that its maps can
    // be empty or belong to an earlier asset.
    auto it = State().idToInventory.find(id);
    return it == State().idToInventory.end() ? nullptr : db->inventories[it->second].get();
}

InventoryData* InventoryDatabase::GetInventoryByUniqueID(const platform::Guid& id) {
    InventoryDatabase* db = Indexed(false);
    if (!db) return nullptr;
    auto it = State().guidToInventory.find(id);
    return it == State().guidToInventory.end() ? nullptr : db->inventories[it->second].get();
}

InventoryData* InventoryDatabase::GetInventoryByUniqueID(std::string_view id) {
    // Parsing comes before the database is touched, so a text that is not a GUID returns null
    // without loading or logging anything.
    auto guid = platform::Guid::TryParse(id);
    if (!guid) return nullptr;
    return GetInventoryByUniqueID(*guid);
}

InventoryData* InventoryDatabase::GetInventoryByName(std::string_view name) {
    InventoryDatabase* db = Indexed(false);
    if (!db) return nullptr;
    auto it = State().nameToInventory.find(name);
    return it == State().nameToInventory.end() ? nullptr : db->inventories[it->second].get();
}

InventoryItemData* InventoryDatabase::GetItemByID(int32_t id) {
    InventoryDatabase* db = Indexed(true);
    if (!db) return nullptr;
    auto it = State().idToItem.find(id);
    return it == State().idToItem.end() ? nullptr : db->At(it->second);
}

InventoryItemData* InventoryDatabase::GetItemByUniqueID(const platform::Guid& id) {
    InventoryDatabase* db = Indexed(true);
    if (!db) return nullptr;
    auto it = State().guidToItem.find(id);
    return it == State().guidToItem.end() ? nullptr : db->At(it->second);
}

InventoryItemData* InventoryDatabase::GetItemByUniqueID(std::string_view id) {
    auto guid = platform::Guid::TryParse(id);
    if (!guid) return nullptr;
    return GetItemByUniqueID(*guid);
}

std::vector<InventoryItemData*> InventoryDatabase::GetItemsByName(std::string_view name) {
    InventoryDatabase* db = Indexed(true);
    if (!db) return {};
    // The map compares with std::less<>, so the string_view is looked up without building a
    // std::string.
    auto it = State().nameToItem.find(name);
    return it == State().nameToItem.end() ? std::vector<InventoryItemData*>() : db->At(it->second);
}

InventoryItemData* InventoryDatabase::GetItemByName(std::string_view name) {
    auto items = GetItemsByName(name);
    // The first entry is the earliest item in authored order, which matches the rule for duplicate
    // ids and GUIDs.
    return items.empty() ? nullptr : items.front();
}

std::vector<InventoryItemData*> InventoryDatabase::GetItemsBySMVariableID(std::string_view id) {
    // The empty GUID in text form is a valid key if it parses; it then finds the items whose
    // variable GUID is empty.
    auto guid = platform::Guid::TryParse(id);
    if (!guid) return {};
    InventoryDatabase* db = Indexed(true);
    if (!db) return {};
    auto it = State().smIDToItem.find(*guid);
    return it == State().smIDToItem.end() ? std::vector<InventoryItemData*>() : db->At(it->second);
}

InventoryItemData* InventoryDatabase::GetItemBySMVariableID(std::string_view id) {
    auto items = GetItemsBySMVariableID(id);
    return items.empty() ? nullptr : items.front();
}

}  // namespace Brackenfold::VuvodFramework::Inventory
