#pragma once
// Shared by the economy tests: save definitions and an inventory catalogue built in code, installed as
// content overrides of a test world.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/testing/World.h"

namespace producttest {

// A GUID text made from a number, distinct per kind letter.
inline std::string Id(char kind, int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%c%c000000-0000-4000-8000-%012d", kind, kind, n);
    return text;
}

// A furniture skin at "Skins/<name>": its tips a minute, its storage and its inventory item (the name).
inline void AddSkinAsset(platform::testkit::World& world, const std::string& name, double tips, double storage) {
    world.AddAsset("Skins/" + name, R"({"type":"FurnitureSkinData","_reputationData":{"_tipsIncrease":)" + std::to_string(tips) +
                                        R"(,"_storageAmount":)" + std::to_string(storage) + R"(},"_unlockData":{"_inventoryItemName":")" +
                                        name + "\"}}");
}

// A furniture slot at "Furniture/<name>" whose record is `record`, owned as the item "Slot" of the inventory,
// with the skins of those names ("Skins/<skin>").
inline void AddSlotAsset(platform::testkit::World& world, const std::string& name, const std::string& record,
                         const std::string& inventory, const std::vector<std::string>& skins) {
    std::string list;
    for (const auto& s : skins) list += (list.empty() ? "\"Skins/" : ",\"Skins/") + s + "\"";
    world.AddAsset("Furniture/" + name, R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + record + R"(","_inventoryName":")" +
                                            inventory + R"(","_inventoryItemName":"Slot"},"_skins":[)" + list + "]}");
}

// Builds "SaveManager/CollectionsNew" and "Inventory/InventoryDatabase": inventories of items (each with
// its stored-data variable), product record variables (text) and the three wallets.
class Content {
public:
    // An inventory whose items are named as given; returns its items' ids in order.
    Content& Inventory(const std::string& name, const std::vector<std::string>& items) {
        const int inventoryId = static_cast<int>(_inventories.size()) + 1;
        std::string list;
        for (size_t i = 0; i < items.size(); ++i) {
            const int id = inventoryId * 100000 + static_cast<int>(i) + 1;
            const std::string var = Id('c', id);
            list += std::string(list.empty() ? "" : ",") + "{\"id\":" + std::to_string(id) + ",\"localID\":" +
                    std::to_string(i + 1) + ",\"uniqueID\":\"" + Id('b', id) + "\",\"dataName\":\"" + items[i] +
                    "\",\"storedData\":{\"storedJsonSmVariableID\":\"" + var + "\"},\"topAmount\":1}";
            Variable(var, "InventoryItemStoredData_" + std::to_string(id), "InventoryStoredData", 2, "{}");
        }
        _inventories.push_back("{\"id\":" + std::to_string(inventoryId) + ",\"uniqueID\":\"" + Id('a', inventoryId) +
                               "\",\"dataName\":\"" + name + "\",\"items\":[" + list + "]}");
        return *this;
    }
    // A text variable for a product's own record.
    Content& Record(const std::string& guid, const std::string& collection, const std::string& name, int type = 2) {
        return Variable(guid, name, collection, type, "");
    }
    Content& Wallets() {
        Variable("e1000000-0000-4000-8000-000000000001", "SoftCurrency", "Economy", 5, "0");
        Variable("e1000000-0000-4000-8000-000000000002", "HardCurrency", "Economy", 5, "0");
        return Variable("e1000000-0000-4000-8000-000000000003", "AdTicket", "Economy", 5, "0");
    }
    Content& Variable(const std::string& guid, const std::string& name, const std::string& collection, int type,
                      const std::string& defaultText) {
        _variables.push_back("{\"idVariable\":\"" + guid + "\",\"nameVariable\":\"" + name + "\",\"nameCollection\":\"" +
                             collection + "\",\"owner\":2,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" +
                             defaultText + "\"}");
        if (std::find(_collections.begin(), _collections.end(), collection) == _collections.end())
            _collections.push_back(collection);
        return *this;
    }
    void Install(platform::testkit::World& world) const {
        std::string collections, variables, inventories;
        for (const auto& c : _collections) collections += (collections.empty() ? "" : ",") + ("{\"nameCollection\":\"" + c + "\"}");
        for (const auto& v : _variables) variables += (variables.empty() ? "" : ",") + v;
        for (const auto& i : _inventories) inventories += (inventories.empty() ? "" : ",") + i;
        world.AddAsset("SaveManager/CollectionsNew", "{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[" +
                                                         collections + "]},\"Variables\":[" + variables + "]}");
        world.AddAsset("Inventory/InventoryDatabase", "{\"type\":\"InventoryDatabase\",\"inventories\":[" + inventories + "]}");
    }

private:
    std::vector<std::string> _collections;
    std::vector<std::string> _variables;
    std::vector<std::string> _inventories;
};

}  // namespace producttest

#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"

namespace producttest {

// A record read from JSON text, as its product's asset reader would read it.
template <typename R>
R ReadRecord(const std::string& text) {
    const nlohmann::json fields = nlohmann::json::parse(text);
    R record;
    record.Read(platform::AssetReader(fields, nullptr));
    return record;
}

}  // namespace producttest
