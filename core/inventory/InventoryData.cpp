#include "core/inventory/InventoryData.h"

#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework::Inventory {

NH_REGISTER_ASSET(InventoryData);

namespace {

// An item of the registered kind its "type" names (a plain item without one); null, logged, otherwise.
std::unique_ptr<InventoryItemData> MakeItem(const platform::Json& data, const std::string& inventory) {
    const std::string type = platform::Read<std::string>(data, "type", "InventoryItemData");
    std::unique_ptr<platform::Asset> asset = platform::AssetRegistry::Create(type);
    if (auto* item = dynamic_cast<InventoryItemData*>(asset.get())) {
        asset.release();
        return std::unique_ptr<InventoryItemData>(item);
    }
    platform::Log::Error("[InventoryData] An item of " + inventory + " has the type \"" + type +
                         "\", which is not an inventory item kind; it is left out.");
    return nullptr;
}

}  // namespace

void InventoryData::Read(const nlohmann::json& data) {
    using platform::Read;
    id = Read<int32_t>(data, "id", id);
    uniqueID = Read<std::string>(data, "uniqueID", uniqueID);
    dataName = Read<std::string>(data, "dataName", dataName);
    SetName(dataName);
    uniqueGUID.reset();
    if (const auto* type = platform::FindMember(data, "inventoryType")) {
        if (type->is_number_integer()) inventoryType = InventoryType(type->get<int32_t>(), "");
        else if (type->is_object())
            inventoryType = InventoryType(Read<int32_t>(*type, "id", 0), Read<std::string>(*type, "name", ""));
    }
    items.clear();
    if (const auto* list = platform::FindMember(data, "items"); list && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_object()) {
                platform::Log::Error("[InventoryData] An item of " + dataName + " is not a JSON object; it is left out.");
                continue;
            }
            auto item = MakeItem(entry, dataName);
            if (!item) continue;
            item->Read(entry);
            AddItem(std::move(item));
        }
    }
}

const platform::Guid& InventoryData::UniqueGUID() const {
    static const platform::Guid kEmpty;
    if (!uniqueGUID) uniqueGUID = platform::Guid::TryParse(uniqueID);
    return uniqueGUID ? *uniqueGUID : kEmpty;
}

InventoryItemData& InventoryData::AddItem(std::unique_ptr<InventoryItemData> item) {
    item->SetParentInventory(this);
    items.push_back(std::move(item));
    return *items.back();
}

}  // namespace Brackenfold::VuvodFramework::Inventory
