/*
 * Answers look-ups in the catalog by index, name, GUID and item, and works out currencies and
 * prices. Each entry is tied to its catalog index by position: Products[p] goes with
 * indexProducts[p], and services likewise, so the lists must be changed in step. Look-ups by GUID
 * or stored-data variable first find the item, then go through a map from inventory and item id to
 * position. Read fills the lists and drops that map, and the next look-up by item builds it again.
 * Returned entry pointers belong to the catalog.
 */
#include "economy/stores/TradingObject.h"

#include "core/inventory/InventoryData.h"
#include "core/inventory/InventoryDatabase.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/TradingManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {
using Inventory::InventoryDatabase;
using Inventory::InventoryItemData;

NH_REGISTER_ASSET(TradingObject);

namespace {

// Walks the indices up to the end of the shorter list, so uneven lists are not overrun. With
// indices 7, 3 the index 3 is found at p = 1 and gives the second entry; when an index occurs
// twice, the first wins.
template <typename Entry>
Entry* ByCatalogIndex(const std::vector<std::unique_ptr<Entry>>& entries, const std::vector<int32_t>& indices, int32_t index) {
    for (size_t p = 0; p < indices.size() && p < entries.size(); ++p)
        if (indices[p] == index) return entries[p].get();
    return nullptr;
}

// Compares addresses, not contents, so a copy of an entry is not found. An entry past the end of
// the indices also gives -1.
template <typename Entry>
int32_t CatalogIndexOf(const std::vector<std::unique_ptr<Entry>>& entries, const std::vector<int32_t>& indices, const Entry* entry) {
    if (!entry) return -1;
    for (size_t p = 0; p < entries.size(); ++p)
        if (entries[p].get() == entry) return p < indices.size() ? indices[p] : -1;
    return -1;
}

int32_t SetIndex(int32_t* out, int32_t value) {
    if (out) *out = value;
    return value;
}

}  // namespace

std::string TradingObject::defualtCurrency() const {
    return defualtCurrencies.empty() ? std::string() : defualtCurrencies[0].GetGuidString();
}

int TradingObject::findCurrency(const NCurrency* currency) const { return FindLastCurrency(defualtCurrencies, currency); }
int TradingObject::findCurrency(const InventoryItemData* item) const { return FindLastCurrency(defualtCurrencies, item); }
int TradingObject::findCurrency(const VariableBase* variable) const { return FindLastCurrency(defualtCurrencies, variable); }

ProductObject* TradingObject::GetProduct(int32_t index) const { return ByCatalogIndex(Products, indexProducts, index); }
ServiceObject* TradingObject::GetService(int32_t index) const { return ByCatalogIndex(Services, indexServices, index); }
int32_t TradingObject::GetProductIndex(const ProductObject* product) const { return CatalogIndexOf(Products, indexProducts, product); }
int32_t TradingObject::GetServiceIndex(const ServiceObject* service) const { return CatalogIndexOf(Services, indexServices, service); }

void TradingObject::IndexAllProducts() {
    if (productsIndexed) return;
    for (size_t p = 0; p < Products.size(); ++p) {
        const InventoryItemData* item = Products[p]->GetInventoryItem();
        if (!item) continue;
        const auto* inventory = item->ParentInventory();
        // An item without an inventory is filed under -1, the same key the look-ups by GUID use
        // for it. emplace keeps an existing key, so of two products bound to one item the first
        // stays.
        idToIndex.emplace(std::make_pair(inventory ? inventory->ID() : -1, item->ID()), p);
    }
    productsIndexed = true;
}

// Turns a position into the product and its catalog index. A product without an index is still
// returned, with -1 written, so -1 alone does not mean that nothing was found.
ProductObject* TradingObject::AtPosition(size_t position, int32_t* index) const {
    if (position >= Products.size()) {
        SetIndex(index, -1);
        return nullptr;
    }
    SetIndex(index, position < indexProducts.size() ? indexProducts[position] : -1);
    return Products[position].get();
}

ProductObject* TradingObject::GetProductByInventoryID(int32_t inventoryId, int32_t itemId, int32_t* index) {
    IndexAllProducts();
    auto it = idToIndex.find({inventoryId, itemId});
    if (it == idToIndex.end()) {
        SetIndex(index, -1);
        return nullptr;
    }
    return AtPosition(it->second, index);
}

ProductObject* TradingObject::GetProductByName(std::string_view name, int32_t* index) {
    for (size_t p = 0; p < Products.size(); ++p) {
        const InventoryItemData* item = Products[p]->GetInventoryItem();
        if (item && item->DataName() == name) return AtPosition(p, index);
    }
    // Only callers that ask for the index get the message; others just receive null.
    if (index) platform::Log::Info("The product " + std::string(name) + " dont exist");
    SetIndex(index, -1);
    return nullptr;
}

ProductObject* TradingObject::GetProductByGUID(const platform::Guid& id, int32_t* index) {
    const InventoryItemData* item = InventoryDatabase::GetItemByUniqueID(id);
    if (!item) {
        SetIndex(index, -1);
        return nullptr;
    }
    const auto* inventory = item->ParentInventory();
    // The search goes on by the item's ids, not its GUID, so it sees just the products that were
    // present when the map was built.
    return GetProductByInventoryID(inventory ? inventory->ID() : -1, item->ID(), index);
}

ProductObject* TradingObject::GetProductBySMGUID(const platform::Guid& id) {
    const InventoryItemData* item = InventoryDatabase::GetItemBySMVariableID(id.ToString());
    if (!item) return nullptr;
    const auto* inventory = item->ParentInventory();
    return GetProductByInventoryID(inventory ? inventory->ID() : -1, item->ID());
}

ServiceObject* TradingObject::GetServiceByName(std::string_view name, int32_t* index) {
    for (size_t p = 0; p < Services.size(); ++p)
        if (Services[p]->name == name) {
            SetIndex(index, p < indexServices.size() ? indexServices[p] : -1);
            return Services[p].get();
        }
    SetIndex(index, -1);
    return nullptr;
}

std::vector<double> TradingObject::GetPrice(NStoreObject& store, GenericObject& entry, platform::DateTime date) const {
    return store.GetPrice(entry, date);
}

std::vector<double> TradingObject::GetProductPrice(int32_t index, platform::DateTime date) const {
    ProductObject* p = GetProduct(index);
    return p ? p->GetPurchasePrices(date) : std::vector<double>();
}

std::vector<double> TradingObject::GetServicePrice(int32_t index, platform::DateTime date) const {
    ServiceObject* s = GetService(index);
    return s ? s->GetPurchasePrices(date) : std::vector<double>();
}

platform::Guid TradingObject::GetCurrency(int32_t index, bool isProduct) const {
    // The cast gives both branches a common type; without it product and service pointers could
    // not share one conditional.
    const GenericObject* entry = isProduct ? static_cast<const GenericObject*>(GetProduct(index)) : GetService(index);
    std::optional<platform::Guid> result;
    if (entry && !entry->defaultCurrency) result = platform::Guid::TryParse(entry->currency());
    // An own currency that does not parse, or parses to the empty GUID, is treated like a missing
    // one, so an unknown entry, a default-priced one and a badly written one all end here.
    if (!result || result->IsEmpty()) result = platform::Guid::TryParse(defualtCurrency());
    return result.value_or(platform::Guid::Empty());
}

const std::vector<NCurrency>& TradingObject::GetCurrencies(const GenericObject* entry) const {
    return entry && entry->defaultCurrency ? entry->Currencies() : defualtCurrencies;
}

const std::vector<NCurrency>& TradingObject::GetCurrencies(int32_t index, bool isProduct) const {
    return GetCurrencies(isProduct ? static_cast<const GenericObject*>(GetProduct(index)) : GetService(index));
}

std::vector<ProductObject*> TradingObject::GetAvailableProducts(platform::DateTime date) const {
    std::vector<ProductObject*> out;
    for (const auto& p : Products)
        if (p->isAvailable(date)) out.push_back(p.get());
    return out;
}

std::vector<ServiceObject*> TradingObject::GetAvailableServices(platform::DateTime date) const {
    std::vector<ServiceObject*> out;
    for (const auto& s : Services)
        if (s->isAvailable(date)) out.push_back(s.get());
    return out;
}

void TradingObject::Read(const platform::AssetReader& r) {
    Products.clear();
    // Entries live on the heap, so pointers to them survive growth of the list; the clear above
    // frees the old entries, so pointers taken before a second Read end there.
    r.ForEachRecord("Products", [this](const platform::AssetReader& e) { Products.emplace_back(std::make_unique<ProductObject>())->Read(e); });
    r.Read("indexProducts", indexProducts);
    Services.clear();
    r.ForEachRecord("Services", [this](const platform::AssetReader& e) { Services.emplace_back(std::make_unique<ServiceObject>())->Read(e); });
    r.Read("indexServices", indexServices);
    r.ReadRecords("defualtCurrencies", defualtCurrencies);
    r.Read("version", version);
    r.Read("defualtOldCurrency", defualtOldCurrency);
    // The map holds positions in the old list; keeping it could return wrong products after a
    // second Read.
    idToIndex.clear();
    productsIndexed = false;
    // Uneven lists are reported but kept. With three products and two indices, GetProduct cannot
    // reach the third, while a look-up by name returns it with index -1.
    if (indexProducts.size() != Products.size() || indexServices.size() != Services.size())
        platform::Log::Error("[TradingObject] \"" + std::string(r.Path()) + "\" lists " + std::to_string(Products.size()) + " products with " +
                             std::to_string(indexProducts.size()) + " indices and " + std::to_string(Services.size()) + " services with " +
                             std::to_string(indexServices.size()) + " indices; entries without an index are not found by index.");
}

}  // namespace Brackenfold::VuvodFramework
