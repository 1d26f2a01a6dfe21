/*
 * Holds one shared state with the catalog, the stores and their names, and fills it on first use.
 * Getters for stores and default currencies load only when nothing has been loaded yet, while
 * tradingObject loads again whenever the catalog is absent. Look-ups of catalog indices pass on to
 * the catalog and give -1 without one.
 */
#include "economy/stores/TradingManager.h"

#include "economy/stores/NStoreObject.h"
#include "economy/stores/TradingObject.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {

namespace {

// After a load, names[i] is the name stores[i] had at that moment; look-ups by name depend on this
// shared order.
struct TradingState {
    bool initialized = false;  // the first use has loaded
    platform::Ref<TradingObject> catalog;
    std::vector<platform::Ref<NStoreObject>> stores;
    std::vector<std::string> names;
};

TradingState& State() {
    static TradingState state;
    return state;
}

}  // namespace

void TradingManager::EnsureLoaded() {
    if (!State().initialized) InitializeTrading();
}

void TradingManager::InitializeTrading() {
    TradingState& s = State();
    // Set before loading, so a failed load counts as done and EnsureLoaded does not repeat it.
    s.initialized = true;
    s.stores.clear();
    s.names.clear();
    s.catalog = platform::Resources::Load<TradingObject>(TradingPath);
    for (NStoreObject* store : platform::Resources::LoadAll<NStoreObject>(StoresFolder)) s.stores.emplace_back(store);
    for (const auto& store : s.stores) s.names.push_back(store->storeName);
    if (!s.catalog) platform::Log::Error("The trading file don't exist!");
}

TradingObject* TradingManager::tradingObject() {
    if (!State().catalog) InitializeTrading();
    return State().catalog.Get();
}

// Marks the state as loaded, so the stores are left as they are; passing null makes the next
// tradingObject call load everything afresh.
void TradingManager::SetTradingObject(TradingObject* catalog) {
    State().initialized = true;
    State().catalog = catalog;
}

std::vector<NStoreObject*> TradingManager::Stores() {
    EnsureLoaded();
    std::vector<NStoreObject*> out;
    for (const auto& store : State().stores)
        if (store) out.push_back(store.Get());
    return out;
}

// Hands out the list itself; a reload clears and refills it, so do not loop over it across one.
const std::vector<std::string>& TradingManager::storeNames() {
    EnsureLoaded();
    return State().names;
}

int32_t TradingManager::GetProductIndex(const ProductObject* product) {
    TradingObject* catalog = tradingObject();
    return catalog ? catalog->GetProductIndex(product) : -1;
}

int32_t TradingManager::GetServiceIndex(const ServiceObject* service) {
    TradingObject* catalog = tradingObject();
    return catalog ? catalog->GetServiceIndex(service) : -1;
}

const std::vector<NCurrency>& TradingManager::GetDefaultCurrencies() {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<NCurrency> none;
    EnsureLoaded();
    TradingObject* catalog = State().catalog.Get();
    return catalog ? catalog->defualtCurrencies : none;
}

NStoreObject* TradingManager::GetStore(int32_t position) {
    EnsureLoaded();
    const auto& stores = State().stores;
    if (position < 0 || static_cast<size_t>(position) >= stores.size()) return nullptr;
    return stores[static_cast<size_t>(position)].Get();
}

NStoreObject* TradingManager::GetStore(std::string_view name) {
    const int32_t i = GetStoreIndex(name);
    return i < 0 ? nullptr : GetStore(i);
}

int32_t TradingManager::GetStoreIndex(std::string_view name) {
    const auto& names = storeNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int32_t>(i);
    return -1;
}

void TradingManager::Reset() { State() = TradingState(); }

}  // namespace Brackenfold::VuvodFramework
