#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/stores/NEconomyModifier.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework {

class ProductObject;

// A store: part of the trading catalog (products and services by catalog index), with store-wide
// modifiers and, per listed entry, modifiers that override the entries' own ones inside this store.
// Content (any asset under "Stores/"): {"type": "NStoreObject", "idStore": 1, "storeName": "NewStore",
// "storeModifier": [modifier], "minNumberOfCheapItems": 1, "numberOfShowedItems": 3,
// "restockTimeInSeconds": 5, "itemIds": [3, 7], "servicesIds": [0],
// "modifiers": {"arrayModifiers": [{"modifiers": [modifier]}, ...]}, "servicesModifiers": {...}}.
class NStoreObject : public platform::Asset {
public:
    struct ModifiersContainer {
        std::vector<NEconomyModifier> modifiers;
        ModifiersContainer() = default;
        explicit ModifiersContainer(std::vector<NEconomyModifier> list) : modifiers(std::move(list)) {}
        void Read(const platform::AssetReader& r) { r.ReadRecords("modifiers", modifiers); }
    };
    // One container per entry of the matching id list, at the same position.
    struct ModifiersList {
        std::vector<ModifiersContainer> arrayModifiers;
        void Read(const platform::AssetReader& r) { r.ReadRecords("arrayModifiers", arrayModifiers); }
    };

    int32_t idStore = 0;
    std::string storeName = "NewStore";
    std::vector<NEconomyModifier> storeModifier;
    int32_t minNumberOfCheapItems = 1;
    int32_t numberOfShowedItems = 3;
    int32_t restockTimeInSeconds = 5;
    std::vector<int32_t> itemIds;
    std::vector<int32_t> servicesIds;
    std::vector<ProductObject*> items;  // cache of the listed products
    ModifiersList modifiers;
    ModifiersList servicesModifiers;
    int32_t lastProductIndex = 0;  // carried, unread
    int32_t lastServiceIndex = 0;  // carried, unread

    void Read(const platform::AssetReader& r) override;
};

}  // namespace Brackenfold::VuvodFramework
