#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/stores/NCurrency.h"
#include "economy/stores/NEconomyModifier.h"

namespace Brackenfold::VuvodFramework {

class NStoreObject;

// The base of every entry of the trading catalog: whether it is offered, one price per currency (its
// own currencies or the catalog's defaults), its own modifiers and its name and description keys. The
// first own modifier that holds decides availability; the last one that holds decides the price.
// Content: {"available": true, "costAmmounts": [0], "defaultCurrency": true, "costCurrencies": [currency],
// "modifiers": [modifier], "nameKey": "", "descriptionKey": "", "oldCostAmmount": 0, "oldCurrency": ""}.
class GenericObject {
public:
    bool available = true;
    std::vector<double> costAmmounts{0.0};
    bool defaultCurrency = true;
    std::vector<NCurrency> costCurrencies{NCurrency()};
    std::vector<NEconomyModifier> modifiers;
    std::string nameKey;
    std::string descriptionKey;
    int32_t oldCostAmmount = 0;  // older data layout, unread
    std::string oldCurrency;     // older data layout, unread

    GenericObject() = default;
    virtual ~GenericObject() = default;

    // Own currencies become one slot for that variable (an empty slot for none).
    virtual void InitilizeCurrencies(const VariableBase* currencyVar);

    // The first price as a whole number (0 when there is none or it is not a number); the setter sets it.
    int32_t costAmmount() const;
    void SetCostAmmount(int32_t value);
    // The GUID text of the first own currency; the setter puts there a variable currency for the variable
    // found under the address (GUID text or "Collection:Variable"), an empty record when none is found.
    std::string currency() const;
    void SetCurrency(std::string_view address);

    // The position of the last own currency that is that object / that item / that variable; -1 when none.
    int findCostCurrency(const NCurrency* currency) const;
    int findCostCurrency(const Inventory::InventoryItemData* item) const;
    int findCostCurrency(const VariableBase* variable) const;

    // The catalog's default currencies when defaultCurrency is set, else the own ones.
    const std::vector<NCurrency>& Currencies() const;
    std::vector<double> CurrencyValues() const;
    // Writes each balance to the currency at the same position. A count that differs from the currencies'
    // is logged and writes nothing (false).
    bool SetCurrencyValues(const std::vector<double>& values) const;

    // The last own modifier that holds at the date-time; -1 / null when none.
    int EvaluateModifiers(platform::DateTime date);
    NEconomyModifier* GetModifier(platform::DateTime date);
    // Not offered when `available` is off; else the first own modifier that holds decides; else offered.
    bool isAvailable(platform::DateTime date);
    // A copy of the prices, changed by the last own modifier that holds.
    std::vector<double> GetPurchasePrices(platform::DateTime date);
    // The first of those, as a whole number (0 when there is none).
    int32_t GetPurchasePrice(platform::DateTime date);
    // The store's price for this entry.
    std::vector<double> GetPurchasePrices(NStoreObject& store, platform::DateTime date);
    // The store's purchase of this entry; false without a store.
    bool TryBuy(NStoreObject* fromStore, int32_t quantity);

    virtual void Read(const platform::AssetReader& r);

protected:
    // "<Kind> <nameKey>", for log lines.
    virtual std::string Describe() const;
};

// Prices and balances in pairs: logs and refuses (false) when their counts differ.
bool PricesMatchCurrencies(const std::vector<double>& prices, const std::vector<NCurrency>& currencies, std::string_view what);

}  // namespace Brackenfold::VuvodFramework
