#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/inventory/InventoryItemData.h"
#include "core/inventory/InventoryType.h"
#include "platform/engine/Asset.h"
#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework::Inventory {

// One group of items of the catalogue. It owns its items, in authored order.
//
// Content, inside the database's "inventories": {"id": 1, "uniqueID": GUID text, "dataName": "Currencies",
// "inventoryType": {"id": 0, "name": ""} (or just the id), "items": [item, ...]}.
class InventoryData : public platform::Asset {
public:
    int32_t id = 0;
    std::string uniqueID;
    std::string dataName;
    InventoryType inventoryType;
    std::vector<std::unique_ptr<InventoryItemData>> items;

    void Read(const platform::AssetReader& reader) override;

    int32_t ID() const { return id; }
    const std::string& UniqueID() const { return uniqueID; }
    // uniqueID as a GUID, parsed on first read and kept once it parses (the empty GUID until then).
    const platform::Guid& UniqueGUID() const;
    const std::string& DataName() const { return dataName; }
    const std::vector<std::unique_ptr<InventoryItemData>>& Items() const { return items; }

    // Adds an item (content tools and tests); the inventory becomes its parent.
    InventoryItemData& AddItem(std::unique_ptr<InventoryItemData> item);

    // The check a kind of inventory makes that the save variables it adds exist; the base adds none, so
    // it checks nothing.
    virtual void CheckNewSaveVariables() {}

private:
    mutable std::optional<platform::Guid> uniqueGUID;
};

}  // namespace Brackenfold::VuvodFramework::Inventory
