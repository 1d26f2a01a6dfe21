/*
 * Turns authored JSON into an inventory that owns its items. Read takes the plain fields first,
 * then passes each entry of "items" through MakeItem, which picks the class, the item's own Read,
 * which fills it, and AddItem, which sets the parent and stores it. An entry that is no record or
 * names no item kind is logged and skipped, so the rest still load.
 */
#include "core/inventory/InventoryData.h"

#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework::Inventory {

NH_REGISTER_ASSET(InventoryData);

namespace {

// An item of the registered kind its "type" names (a plain item without one); null, logged, otherwise.
std::unique_ptr<InventoryItemData> MakeItem(const platform::AssetReader& data, const std::string& inventory) {
    std::string type = "InventoryItemData";
    data.Read("type", type);
    std::unique_ptr<platform::Asset> asset = platform::AssetRegistry::Create(type);
    // The asset keeps ownership until the cast succeeds; only then is it released. An object of
    // another kind is freed when asset goes out of scope.
    if (auto* item = dynamic_cast<InventoryItemData*>(asset.get())) {
        asset.release();
        return std::unique_ptr<InventoryItemData>(item);
    }
    platform::Log::Error("[InventoryData] An item of " + inventory + " has the type \"" + type +
                         "\", which is not an inventory item kind; it is left out.");
    return nullptr;
}

}  // namespace

void InventoryData::Read(const platform::AssetReader& r) {
    r.Read("id", id);
    r.Read("uniqueID", uniqueID);
    r.Read("dataName", dataName);
    SetName(dataName);
    // The cached GUID belongs to the previous uniqueID, so a second Read must drop it.
    uniqueGUID.reset();
    // The type is its id, or {"id", "name"}.
    if (int32_t typeId = 0; r.Kind("inventoryType") == platform::FieldKind::Number && r.Read("inventoryType", typeId)) {
        inventoryType = InventoryType(typeId, "");
    } else {
        r.ReadRecord("inventoryType", [this](const platform::AssetReader& type) {
            int32_t typeIdOf = 0;
            std::string name;
            type.Read("id", typeIdOf);
            type.Read("name", name);
            inventoryType = InventoryType(typeIdOf, name);
        });
    }
    items.clear();
    r.ForEachRecord("items", [this](const platform::AssetReader& entry) {
        if (!entry.IsRecord()) {
            platform::Log::Error("[InventoryData] An item of " + dataName + " is not a JSON object; it is left out.");
            return;
        }
        auto item = MakeItem(entry, dataName);
        if (!item) return;
        item->Read(entry);
        AddItem(std::move(item));
    });
}

const platform::Guid& InventoryData::UniqueGUID() const {
    static const platform::Guid kEmpty;
    // A failed parse leaves the optional empty, so it is tried again on the next call.
    if (!uniqueGUID) uniqueGUID = platform::Guid::TryParse(uniqueID);
    return uniqueGUID ? *uniqueGUID : kEmpty;
}

InventoryItemData& InventoryData::AddItem(std::unique_ptr<InventoryItemData> item) {
    // The parent is a raw pointer to this inventory, so the item must not outlive it.
    item->SetParentInventory(this);
    items.push_back(std::move(item));
    return *items.back();
}

}  // namespace Brackenfold::VuvodFramework::Inventory
