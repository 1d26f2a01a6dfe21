#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/stores/NEconomyModifier.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"

namespace Brackenfold::VuvodFramework {

class GenericObject;
class ProductObject;
class ServiceObject;
namespace Inventory {
class InventoryItemData;
}

// A store: part of the trading catalog (products and services by catalog index), with store-wide
// modifiers and, per listed entry, modifiers that override the entries' own ones inside this store.
// Content (any asset under "Stores/"): {"type": "NStoreObject", "idStore": 1, "storeName": "NewStore",
// "storeModifier": [modifier], "minNumberOfCheapItems": 1, "numberOfShowedItems": 3,
// "restockTimeInSeconds": 5, "itemIds": [3, 7], "servicesIds": [0],
// "modifiers": {"arrayModifiers": [{"modifiers": [modifier]}, ...]}, "servicesModifiers": {...}}.
//
// For an entry and a date-time, modifiers apply by level: the entry's container in this store (its last
// modifier that holds), else the store-wide modifiers (the last that holds), else the entry's own. A
// missing container counts as an empty one. Purchases take the price from every currency of the entry and
// grant the product's amount or run the service's hook; every index is a catalog index.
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

    // ---- by catalog index ----
    ProductObject* GetProduct(int32_t index) const;
    ServiceObject* GetService(int32_t index) const;
    Inventory::InventoryItemData* GetInventoryItem(int32_t index) const;
    // Prices and availability of the catalog's product (isItem) or service; empty / false when it has none.
    std::vector<double> getPrice(int32_t index, platform::DateTime date, bool isItem);
    bool IsAvailable(int32_t index, platform::DateTime date, bool isItem);
    bool buyProduct(int32_t index, int32_t quantity);
    bool buyService(int32_t index, int32_t quantity);
    int Evaluate(int32_t index, platform::DateTime date, bool isItem);
    NEconomyModifier* GetModifier(int32_t index, platform::DateTime date, bool isItem);
    int32_t GetInventoryType(int32_t index) const;

    // ---- listed entries ----
    // The listed products in itemIds order, without indices the catalog lacks; kept until the count of
    // itemIds changes.
    const std::vector<ProductObject*>& GetAllProducts();
    // The listed services; null where the catalog lacks the index.
    std::vector<ServiceObject*> GetAllServices() const;
    // Products nobody owns yet that are offered at the date-time, by the store's levels of modifiers.
    std::vector<ProductObject*> GetAvailableProducts(platform::DateTime date);
    std::vector<ServiceObject*> GetAvailableServices(platform::DateTime date);
    // Listed products with a non-zero owned amount.
    std::vector<ProductObject*> GetUnlockedProducts() const;
    std::vector<Inventory::InventoryItemData*> GetAllInventoryItems() const;

    // ---- prices, availability and purchases of an entry ----
    // A copy of the base prices, changed by the item-level or else the store-level modifier that holds
    // (unchanged when that one is unavailable), else the entry's own prices when it offers itself.
    std::vector<double> GetPrice(GenericObject& entry, platform::DateTime date);
    bool IsAvailable(GenericObject& entry, platform::DateTime date);
    // Takes price x quantity from each of the product's currencies and adds the quantity to its item.
    // False when the product is not listed, the quantity is below 1, a price is unavailable or below 0,
    // the prices do not pair with the currencies, the item is missing, or the funds are short (silently).
    bool buyProduct(ProductObject& product, int32_t quantity);
    // The same for a service, which then runs its purchase hook.
    bool buyService(ServiceObject& service, int32_t quantity);
    // buyService for a service, buyProduct for a product, else false.
    bool TryBuy(GenericObject& entry, int32_t quantity);
    // Raised once a product or service of any store is paid for, with the store and the entry's name.
    static inline platform::Event<const NStoreObject&, const std::string&> EntryBought;

    // ---- modifiers ----
    // The entry's position in itemIds (product) or servicesIds (service); -1 for another kind or none.
    int GetInternalIndex(const GenericObject* entry) const;
    ModifiersList* GetVaultOfModifiers(const GenericObject* entry);
    // The last holding modifier of the entry's container; -1 when none.
    int EvaluateModifiers(const GenericObject& entry, platform::DateTime date);
    int EvaluateStoreModifier(platform::DateTime date);
    // The item-level modifier that holds, else the store-level one, else the entry's own; null when none.
    NEconomyModifier* GetModifier(GenericObject& entry, platform::DateTime date);

    // ---- catalog-wide look-ups ----
    Inventory::InventoryItemData* GetInventoryItem(ProductObject& product) const;
    int32_t GetInventoryType(ProductObject& product) const;
    int32_t GetIndexOfProduct(const ProductObject* product) const;
    int32_t GetIndexOfService(const ServiceObject* service) const;
    ProductObject* GetProductByInventoryID(int32_t inventoryId, int32_t itemId, int32_t* index = nullptr) const;
    ProductObject* GetProductByGUID(const platform::Guid& id, int32_t* index = nullptr) const;
    // A text that is not a GUID logs "The ItemId is not a valid Guid" and gives null, index -1.
    ProductObject* GetProductByGUID(std::string_view id, int32_t* index = nullptr) const;
    ProductObject* GetProductBySMGUID(const platform::Guid& id) const;
    ProductObject* GetProductByInventoryItem(const Inventory::InventoryItemData* item) const;
    ProductObject* GetProductByName(std::string_view name, int32_t* index = nullptr) const;
    ServiceObject* GetServiceByName(std::string_view name, int32_t* index = nullptr) const;

    // "StoreReload_{idStore}", the store screen's key of its restock time.
    std::string StorePref() const;
    int32_t GetPrefsKey() const { return idStore; }
    int32_t RestockTimeInSeconds() const { return restockTimeInSeconds; }

    void Read(const platform::AssetReader& r) override;

private:
    // The last holding modifier of a list; -1 when none.
    static int LastHolding(std::vector<NEconomyModifier>& list, platform::DateTime date);
    // The container at a position of an id list; null when the container list is shorter.
    static ModifiersContainer* ContainerAt(ModifiersList& list, int position);
    NEconomyModifier* ItemLevel(const GenericObject& entry, platform::DateTime date);
    NEconomyModifier* StoreLevel(platform::DateTime date);
    // Whether the entry at that position of an id list is offered: by its container, else the store, else itself.
    bool OfferedAt(ModifiersList& list, size_t position, GenericObject& entry, platform::DateTime date);
    // Logs and refuses an entry this store does not list, and a quantity below 1.
    bool Listed(std::string_view kind, const std::vector<int32_t>& ids, int32_t index, int32_t quantity) const;
    // Whether the entry's price at the game clock's present, times the quantity, can be taken from its
    // currencies: logs what is wrong with the price, and says nothing about short funds.
    bool Affordable(GenericObject& entry, int32_t quantity, std::vector<double>& price, std::vector<double>& balance);
    static void Pay(const GenericObject& entry, const std::vector<double>& price, std::vector<double> balance, int32_t quantity);
};

}  // namespace Brackenfold::VuvodFramework
