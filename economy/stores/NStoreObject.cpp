#include "economy/stores/NStoreObject.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "core/inventory/InventoryData.h"
#include "core/inventory/InventoryItemData.h"
#include "core/time/NTimeManager.h"
#include "economy/stores/StorePrice.h"
#include "economy/stores/TradingManager.h"
#include "economy/stores/TradingObject.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/popups/AnalyticsSink.h"

namespace Brackenfold::VuvodFramework {
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Inventory::InventoryItemData;
using platform::DateTime;
using TimeManager::NTimeManager;

NH_REGISTER_ASSET(NStoreObject);

namespace {

int PositionOf(const std::vector<int32_t>& ids, int32_t index) {
    auto it = std::find(ids.begin(), ids.end(), index);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

TradingObject* Catalog() { return TradingManager::tradingObject(); }

int32_t OwnedAmount(ProductObject& product) {
    InventoryItemData* item = product.GetInventoryItem();
    return item ? item->GetAmount() : 0;
}

// The price list as the analytics dictionary carries it: "10, 2".
std::string PriceListText(const std::vector<double>& prices) {
    std::string text;
    for (double p : prices) text += (text.empty() ? "" : ", ") + platform::ToString(p);
    return text;
}

double FirstOrZero(const std::vector<double>& list) { return list.empty() ? 0 : list[0]; }

}  // namespace

// ---- by catalog index ----

ProductObject* NStoreObject::GetProduct(int32_t index) const {
    TradingObject* catalog = Catalog();
    return catalog ? catalog->GetProduct(index) : nullptr;
}

ServiceObject* NStoreObject::GetService(int32_t index) const {
    TradingObject* catalog = Catalog();
    return catalog ? catalog->GetService(index) : nullptr;
}

InventoryItemData* NStoreObject::GetInventoryItem(int32_t index) const {
    ProductObject* p = GetProduct(index);
    return p ? p->GetInventoryItem() : nullptr;
}

std::vector<double> NStoreObject::getPrice(int32_t index, DateTime date, bool isItem) {
    GenericObject* entry = isItem ? static_cast<GenericObject*>(GetProduct(index)) : GetService(index);
    return entry ? GetPrice(*entry, date) : std::vector<double>();
}

bool NStoreObject::IsAvailable(int32_t index, DateTime date, bool isItem) {
    GenericObject* entry = isItem ? static_cast<GenericObject*>(GetProduct(index)) : GetService(index);
    return entry && IsAvailable(*entry, date);
}

bool NStoreObject::buyProduct(int32_t index, int32_t quantity) {
    if (ProductObject* p = GetProduct(index)) return buyProduct(*p, quantity);
    platform::Log::Error("The product -1 dont exist in this store (" + storeName + ")");
    return false;
}

bool NStoreObject::buyService(int32_t index, int32_t quantity) {
    if (ServiceObject* s = GetService(index)) return buyService(*s, quantity);
    platform::Log::Error("The service -1 dont exist in this store (" + storeName + ")");
    return false;
}

int NStoreObject::Evaluate(int32_t index, DateTime date, bool isItem) {
    GenericObject* entry = isItem ? static_cast<GenericObject*>(GetProduct(index)) : GetService(index);
    return entry ? EvaluateModifiers(*entry, date) : -1;
}

NEconomyModifier* NStoreObject::GetModifier(int32_t index, DateTime date, bool isItem) {
    GenericObject* entry = isItem ? static_cast<GenericObject*>(GetProduct(index)) : GetService(index);
    return entry ? GetModifier(*entry, date) : nullptr;
}

int32_t NStoreObject::GetInventoryType(int32_t index) const {
    ProductObject* p = GetProduct(index);
    return p ? GetInventoryType(*p) : -1;
}

// ---- listed entries ----

const std::vector<ProductObject*>& NStoreObject::GetAllProducts() {
    if (items.empty() || items.size() != itemIds.size()) {
        items.clear();
        for (int32_t index : itemIds)
            if (ProductObject* p = GetProduct(index)) items.push_back(p);
    }
    return items;
}

std::vector<ServiceObject*> NStoreObject::GetAllServices() const {
    std::vector<ServiceObject*> out;
    for (int32_t index : servicesIds) out.push_back(GetService(index));
    return out;
}

bool NStoreObject::OfferedAt(ModifiersList& list, size_t position, GenericObject& entry, DateTime date) {
    ModifiersContainer* container = ContainerAt(list, static_cast<int>(position));
    const int m = container ? LastHolding(container->modifiers, date) : -1;
    if (m >= 0) return container->modifiers[static_cast<size_t>(m)].available;
    if (NEconomyModifier* storeWide = StoreLevel(date)) return storeWide->available;
    return entry.isAvailable(date);
}

std::vector<ProductObject*> NStoreObject::GetAvailableProducts(DateTime date) {
    std::vector<ProductObject*> out;
    for (size_t k = 0; k < itemIds.size(); ++k)
        if (ProductObject* p = GetProduct(itemIds[k]); p && OwnedAmount(*p) <= 0 && OfferedAt(modifiers, k, *p, date)) out.push_back(p);
    return out;
}

std::vector<ServiceObject*> NStoreObject::GetAvailableServices(DateTime date) {
    std::vector<ServiceObject*> out;
    for (size_t k = 0; k < servicesIds.size(); ++k)
        if (ServiceObject* s = GetService(servicesIds[k]); s && OfferedAt(servicesModifiers, k, *s, date)) out.push_back(s);
    return out;
}

std::vector<ProductObject*> NStoreObject::GetUnlockedProducts() const {
    std::vector<ProductObject*> out;
    for (int32_t index : itemIds)
        if (ProductObject* p = GetProduct(index); p && OwnedAmount(*p) != 0) out.push_back(p);
    return out;
}

std::vector<InventoryItemData*> NStoreObject::GetAllInventoryItems() const {
    std::vector<InventoryItemData*> out;
    for (int32_t index : itemIds)
        if (InventoryItemData* item = GetInventoryItem(index)) out.push_back(item);
    return out;
}

// ---- prices, availability and purchases ----

std::vector<double> NStoreObject::GetPrice(GenericObject& entry, DateTime date) {
    std::vector<double> base = entry.costAmmounts;
    if (NEconomyModifier* m = ItemLevel(entry, date)) return m->available ? m->GetPrices(base) : base;
    if (NEconomyModifier* s = StoreLevel(date)) return s->available ? s->GetPrices(base) : base;
    return entry.isAvailable(date) ? entry.GetPurchasePrices(date) : base;
}

bool NStoreObject::IsAvailable(GenericObject& entry, DateTime date) {
    if (!entry.available) return false;
    if (NEconomyModifier* m = ItemLevel(entry, date)) return m->available;
    if (NEconomyModifier* s = StoreLevel(date)) return s->available;
    return entry.isAvailable(date);
}

bool NStoreObject::Affordable(GenericObject& entry, int32_t quantity, std::vector<double>& price, std::vector<double>& balance) {
    price = GetPrice(entry, NTimeManager::CurrentTime());
    balance = entry.CurrencyValues();
    if (!PricesMatchCurrencies(price, entry.Currencies(), "A purchase in the store \"" + storeName + "\"")) return false;
    for (size_t i = 0; i < price.size(); ++i)
        if (!IsPayablePrice(price[i])) {
            platform::Log::Error("[NStoreObject] The price " + platform::ToString(price[i]) + " in the store \"" + storeName +
                                 "\" is not a number or below 0; the purchase is refused.");
            return false;
        }
    for (size_t i = 0; i < price.size(); ++i)
        if (balance[i] < price[i] * quantity) return false;
    return true;
}

void NStoreObject::Pay(const GenericObject& entry, const std::vector<double>& price, std::vector<double> balance, int32_t quantity) {
    for (size_t i = 0; i < balance.size(); ++i) balance[i] -= price[i] * quantity;
    entry.SetCurrencyValues(balance);
}

bool NStoreObject::Listed(std::string_view kind, const std::vector<int32_t>& ids, int32_t index, int32_t quantity) const {
    if (PositionOf(ids, index) < 0) {
        platform::Log::Error("The " + std::string(kind) + " " + std::to_string(index) + " dont exist in this store (" + storeName + ")");
        return false;
    }
    if (quantity < 1) {
        platform::Log::Error("[NStoreObject] Cannot buy " + std::to_string(quantity) + " of the " + std::string(kind) + " " + std::to_string(index) +
                             " in the store \"" + storeName + "\"; the quantity must be at least 1.");
        return false;
    }
    return true;
}

bool NStoreObject::buyProduct(ProductObject& product, int32_t quantity) {
    const int32_t index = product.index();
    if (!Listed("product", itemIds, index, quantity)) return false;
    InventoryItemData* item = product.GetInventoryItem();
    if (!item) {
        platform::Log::Error("[NStoreObject] The product " + std::to_string(index) + " of the store \"" + storeName +
                             "\" has no inventory item; the purchase is refused.");
        return false;
    }
    std::vector<double> price, balance;
    if (!Affordable(product, quantity, price, balance)) return false;

    const std::string name = product.name();
    AnalyticsSink::SendEvents("ItemBrought", {{"ItemBrought", name}, {"Price", FirstOrZero(price)}, {"Money", FirstOrZero(balance)}});
    const int totalItems = static_cast<int>(GetUnlockedProducts().size());
    AnalyticsSink::SendEvent("ItemBrought", {{"Name", name},
                                             {"Price", PriceListText(price)},
                                             {"TotalItems", totalItems},
                                             {"IdStore", idStore},
                                             {"StoreName", storeName}});
    Pay(product, price, balance, quantity);
    EntryBought.Raise(*this, name);
    // The amount stops at the item's top; the price is taken all the same (callers check first).
    const int64_t amount = static_cast<int64_t>(item->GetAmount()) + quantity;
    item->SetAmount(static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max())));
    return true;
}

bool NStoreObject::buyService(ServiceObject& service, int32_t quantity) {
    if (!Listed("service", servicesIds, service.index(), quantity)) return false;
    std::vector<double> costs, balance;
    if (!Affordable(service, quantity, costs, balance)) return false;

    AnalyticsSink::SendEvents("ServiceBrought", {{"ServiceBrought", service.name}, {"Price", FirstOrZero(costs)}, {"Money", FirstOrZero(balance)}});
    AnalyticsSink::SendEventTo(service.name + "_ServiceBrought", {AnalyticProviders::Engine});
    Pay(service, costs, balance, quantity);
    EntryBought.Raise(*this, service.name);
    service.excecuteBuyClass(this, costs, service.Currencies());
    return true;
}

bool NStoreObject::TryBuy(GenericObject& entry, int32_t quantity) {
    if (typeid(entry) == typeid(ServiceObject)) return buyService(static_cast<ServiceObject&>(entry), quantity);
    if (typeid(entry) == typeid(ProductObject)) return buyProduct(static_cast<ProductObject&>(entry), quantity);
    return false;
}

// ---- modifiers ----

int NStoreObject::GetInternalIndex(const GenericObject* entry) const {
    if (auto* p = dynamic_cast<const ProductObject*>(entry)) return PositionOf(itemIds, p->index());
    if (auto* s = dynamic_cast<const ServiceObject*>(entry)) return PositionOf(servicesIds, s->index());
    return -1;
}

NStoreObject::ModifiersList* NStoreObject::GetVaultOfModifiers(const GenericObject* entry) {
    if (dynamic_cast<const ProductObject*>(entry)) return &modifiers;
    if (dynamic_cast<const ServiceObject*>(entry)) return &servicesModifiers;
    return nullptr;
}

int NStoreObject::LastHolding(std::vector<NEconomyModifier>& list, DateTime date) {
    int last = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Evaluate(date)) last = static_cast<int>(i);
    return last;
}

NStoreObject::ModifiersContainer* NStoreObject::ContainerAt(ModifiersList& list, int position) {
    if (position < 0 || static_cast<size_t>(position) >= list.arrayModifiers.size()) return nullptr;
    return &list.arrayModifiers[static_cast<size_t>(position)];
}

int NStoreObject::EvaluateModifiers(const GenericObject& entry, DateTime date) {
    ModifiersList* vault = GetVaultOfModifiers(&entry);
    ModifiersContainer* container = vault ? ContainerAt(*vault, GetInternalIndex(&entry)) : nullptr;
    return container ? LastHolding(container->modifiers, date) : -1;
}

NEconomyModifier* NStoreObject::ItemLevel(const GenericObject& entry, DateTime date) {
    const int m = EvaluateModifiers(entry, date);
    if (m < 0) return nullptr;
    return &ContainerAt(*GetVaultOfModifiers(&entry), GetInternalIndex(&entry))->modifiers[static_cast<size_t>(m)];
}

int NStoreObject::EvaluateStoreModifier(DateTime date) { return LastHolding(storeModifier, date); }

NEconomyModifier* NStoreObject::StoreLevel(DateTime date) {
    const int s = EvaluateStoreModifier(date);
    return s < 0 ? nullptr : &storeModifier[static_cast<size_t>(s)];
}

NEconomyModifier* NStoreObject::GetModifier(GenericObject& entry, DateTime date) {
    if (NEconomyModifier* m = ItemLevel(entry, date)) return m;
    if (NEconomyModifier* s = StoreLevel(date)) return s;
    return entry.GetModifier(date);
}

// ---- catalog-wide look-ups ----

InventoryItemData* NStoreObject::GetInventoryItem(ProductObject& product) const { return product.GetInventoryItem(); }

int32_t NStoreObject::GetInventoryType(ProductObject& product) const {
    InventoryItemData* item = product.GetInventoryItem();
    const auto* inventory = item ? item->ParentInventory() : nullptr;
    return inventory ? inventory->ID() : -1;
}

int32_t NStoreObject::GetIndexOfProduct(const ProductObject* product) const { return TradingManager::GetProductIndex(product); }
int32_t NStoreObject::GetIndexOfService(const ServiceObject* service) const { return TradingManager::GetServiceIndex(service); }

ProductObject* NStoreObject::GetProductByInventoryID(int32_t inventoryId, int32_t itemId, int32_t* index) const {
    TradingObject* catalog = Catalog();
    if (index) *index = -1;
    return catalog ? catalog->GetProductByInventoryID(inventoryId, itemId, index) : nullptr;
}

ProductObject* NStoreObject::GetProductByGUID(const platform::Guid& id, int32_t* index) const {
    TradingObject* catalog = Catalog();
    if (index) *index = -1;
    return catalog ? catalog->GetProductByGUID(id, index) : nullptr;
}

ProductObject* NStoreObject::GetProductByGUID(std::string_view id, int32_t* index) const {
    if (auto guid = platform::Guid::TryParse(id)) return GetProductByGUID(*guid, index);
    platform::Log::Error("The ItemId is not a valid Guid");
    if (index) *index = -1;
    return nullptr;
}

ProductObject* NStoreObject::GetProductBySMGUID(const platform::Guid& id) const {
    TradingObject* catalog = Catalog();
    return catalog ? catalog->GetProductBySMGUID(id) : nullptr;
}

ProductObject* NStoreObject::GetProductByInventoryItem(const InventoryItemData* item) const {
    return item ? GetProductByGUID(item->UniqueGUID()) : nullptr;
}

ProductObject* NStoreObject::GetProductByName(std::string_view name, int32_t* index) const {
    TradingObject* catalog = Catalog();
    if (index) *index = -1;
    return catalog ? catalog->GetProductByName(name, index) : nullptr;
}

ServiceObject* NStoreObject::GetServiceByName(std::string_view name, int32_t* index) const {
    TradingObject* catalog = Catalog();
    if (index) *index = -1;
    return catalog ? catalog->GetServiceByName(name, index) : nullptr;
}

std::string NStoreObject::StorePref() const { return "StoreReload_" + std::to_string(idStore); }

void NStoreObject::Read(const platform::AssetReader& r) {
    r.Read("idStore", idStore);
    r.Read("storeName", storeName);
    r.ReadRecords("storeModifier", storeModifier);
    r.Read("minNumberOfCheapItems", minNumberOfCheapItems);
    r.Read("numberOfShowedItems", numberOfShowedItems);
    r.Read("restockTimeInSeconds", restockTimeInSeconds);
    r.Read("itemIds", itemIds);
    r.Read("servicesIds", servicesIds);
    r.ReadRecord("modifiers", [this](const platform::AssetReader& m) { modifiers.Read(m); });
    r.ReadRecord("servicesModifiers", [this](const platform::AssetReader& m) { servicesModifiers.Read(m); });
    r.Read("lastProductIndex", lastProductIndex);
    r.Read("lastServiceIndex", lastServiceIndex);
    items.clear();
    if (modifiers.arrayModifiers.size() < itemIds.size() || servicesModifiers.arrayModifiers.size() < servicesIds.size())
        platform::Log::Warning("[NStoreObject] \"" + storeName + "\" has fewer modifier containers than listed entries; the entries without one have no store modifiers of their own.");
}

}  // namespace Brackenfold::VuvodFramework
