#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/stores/NCurrency.h"
#include "economy/stores/ProductObject.h"
#include "economy/stores/ServiceObject.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::VuvodFramework {

class NStoreObject;

// The trading catalog: every product and service of the store model, each with a catalog index that
// stays with it (an identifier, not a position), and the default currencies that default-priced entries
// follow. Stores name entries by catalog index.
// Content ("Stores/Trading"): {"type": "TradingObject", "version": 1, "defualtCurrencies": [currency],
// "Products": [product], "indexProducts": [7, 3], "Services": [service], "indexServices": [0]}.
class TradingObject : public platform::Asset {
public:
    std::vector<std::unique_ptr<ProductObject>> Products;
    std::vector<int32_t> indexProducts;
    std::vector<std::unique_ptr<ServiceObject>> Services;
    std::vector<int32_t> indexServices;
    std::vector<NCurrency> defualtCurrencies;
    // (inventory id, item id) to position in Products, built on the first look-up by item and then kept.
    std::map<std::pair<int32_t, int32_t>, size_t> idToIndex;
    bool productsIndexed = false;
    int32_t version = 1;             // carried, unread
    std::string defualtOldCurrency;  // carried, unread

    // The GUID text of the first default currency ("" without one).
    std::string defualtCurrency() const;
    // The position of the last default currency that is that object / that item / that variable; -1 when none.
    int findCurrency(const NCurrency* currency) const;
    int findCurrency(const Inventory::InventoryItemData* item) const;
    int findCurrency(const VariableBase* variable) const;

    // By catalog index; null when no entry has it.
    ProductObject* GetProduct(int32_t index) const;
    ServiceObject* GetService(int32_t index) const;
    // The entry's catalog index; -1 when it is not in the catalog.
    int32_t GetProductIndex(const ProductObject* product) const;
    int32_t GetServiceIndex(const ServiceObject* service) const;

    // Builds idToIndex once; products without an item are left out, products added later are not seen.
    void IndexAllProducts();
    // Look-ups over the whole catalog; `index`, when given, gets the catalog index (-1 when none).
    ProductObject* GetProductByInventoryID(int32_t inventoryId, int32_t itemId, int32_t* index = nullptr);
    // The first product whose item has that name (ordinal).
    ProductObject* GetProductByName(std::string_view name, int32_t* index = nullptr);
    // The product bound to the item with that unique id.
    ProductObject* GetProductByGUID(const platform::Guid& id, int32_t* index = nullptr);
    // The product bound to the first item whose stored-data variable has that GUID.
    ProductObject* GetProductBySMGUID(const platform::Guid& id);
    ServiceObject* GetServiceByName(std::string_view name, int32_t* index = nullptr);

    // The store's price for the entry, or the entry's own purchase prices.
    std::vector<double> GetPrice(NStoreObject& store, GenericObject& entry, platform::DateTime date) const;
    std::vector<double> GetPrice(GenericObject& entry, platform::DateTime date) const { return entry.GetPurchasePrices(date); }
    // Own purchase prices by catalog index; empty when no entry has it.
    std::vector<double> GetProductPrice(int32_t index, platform::DateTime date) const;
    std::vector<double> GetServicePrice(int32_t index, platform::DateTime date) const;

    // The first own currency of an entry priced in its own currencies, else (or when that text is not a
    // GUID) the first default currency; the empty GUID when neither parses.
    platform::Guid GetCurrency(int32_t index, bool isProduct) const;
    // The currencies of a default-priced entry (the defaults); the defaults for any other or none.
    const std::vector<NCurrency>& GetCurrencies(const GenericObject* entry) const;
    const std::vector<NCurrency>& GetCurrencies(int32_t index, bool isProduct) const;

    // Entries whose own availability holds at the date-time, in list order.
    std::vector<ProductObject*> GetAvailableProducts(platform::DateTime date) const;
    std::vector<ServiceObject*> GetAvailableServices(platform::DateTime date) const;

    void Read(const platform::AssetReader& r) override;

private:
    ProductObject* AtPosition(size_t position, int32_t* index) const;
};

}  // namespace Brackenfold::VuvodFramework
