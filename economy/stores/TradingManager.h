#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/stores/NCurrency.h"

namespace Brackenfold::VuvodFramework {

class NStoreObject;
class ProductObject;
class ServiceObject;
class TradingObject;

// The access point of the store model: the trading catalog ("Stores/Trading") and every store under
// "Stores/", loaded on first use and kept; stores are found by position and by name. Main thread only.
// Each new world starts unloaded; Reset does the same for tests that change the content.
class TradingManager {
public:
    static constexpr std::string_view TradingPath = "Stores/Trading";
    static constexpr std::string_view StoresFolder = "Stores";

    // The catalog, loaded first while it is missing (each read retries); null when the asset does not exist.
    static TradingObject* tradingObject();
    static void SetTradingObject(TradingObject* catalog);
    // Loads the catalog and the stores afresh (the lists are cleared first, so a retry never repeats a store).
    static void InitializeTrading();

    static std::vector<NStoreObject*> Stores();
    static const std::vector<std::string>& storeNames();

    static int32_t GetProductIndex(const ProductObject* product);
    static int32_t GetServiceIndex(const ServiceObject* service);
    // The catalog's default currencies (empty without a catalog).
    static const std::vector<NCurrency>& GetDefaultCurrencies();

    // The store at that position, null outside the list.
    static NStoreObject* GetStore(int32_t position);
    // The first store of that name; null when none.
    static NStoreObject* GetStore(std::string_view name);
    static int32_t GetStoreIndex(std::string_view name);

    // Forgets the catalog and the stores; the next use loads them again.
    static void Reset();

    // Display state of content tools.
    static inline bool foldoutCost = false;
    static inline bool foldoutSell = false;

private:
    static void EnsureLoaded();
};

// The store country code.
class StoreContryDetection {
public:
    static std::string GetISOStoreCountry() { return "USA"; }
};

}  // namespace Brackenfold::VuvodFramework
