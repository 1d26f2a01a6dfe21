/*
 * Works out what a catalog entry costs, in which currencies, and whether it is offered at a given
 * date. Prices and currencies are separate lists paired by position, so their counts must agree
 * before balances are written. Date-based prices start from the entry's own amounts and pass
 * through at most one modifier, while the overload taking a store and the purchase itself are
 * handed to that store.
 */
#include "economy/stores/GenericObject.h"

#include "core/save/SaveManager.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/StorePrice.h"
#include "economy/stores/TradingManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {
using platform::DateTime;

bool PricesMatchCurrencies(const std::vector<double>& prices, const std::vector<NCurrency>& currencies, std::string_view what) {
    if (prices.size() == currencies.size()) return true;
    platform::Log::Error("[GenericObject] " + std::string(what) + " has " + std::to_string(prices.size()) + " prices for " +
                         std::to_string(currencies.size()) + " currencies; it is refused.");
    return false;
}

void GenericObject::InitilizeCurrencies(const VariableBase* currencyVar) { costCurrencies = {NCurrency(currencyVar)}; }

// An amount that cannot be turned into a whole number reads as 0, the same as a missing price.
int32_t GenericObject::costAmmount() const { return costAmmounts.empty() ? 0 : TruncatePrice(costAmmounts[0]).value_or(0); }

void GenericObject::SetCostAmmount(int32_t value) {
    // Only the first price changes: with prices 5 and 8, setting 7 gives 7 and 8.
    if (costAmmounts.empty()) costAmmounts.push_back(value);
    else costAmmounts[0] = value;
}

std::string GenericObject::currency() const { return costCurrencies.empty() ? std::string() : costCurrencies[0].GetGuidString(); }

void GenericObject::SetCurrency(std::string_view address) {
    NCurrency replacement(SaveManager::GetPersistentVariableBase(address));
    if (costCurrencies.empty()) costCurrencies.push_back(std::move(replacement));
    else costCurrencies[0] = std::move(replacement);
}

// These searches look at the entry's own currencies even when it uses the defaults, so the
// position must not be used as an index into Currencies().
int GenericObject::findCostCurrency(const NCurrency* currency) const { return FindLastCurrency(costCurrencies, currency); }
int GenericObject::findCostCurrency(const Inventory::InventoryItemData* item) const { return FindLastCurrency(costCurrencies, item); }
int GenericObject::findCostCurrency(const VariableBase* variable) const { return FindLastCurrency(costCurrencies, variable); }

const std::vector<NCurrency>& GenericObject::Currencies() const {
    return defaultCurrency ? TradingManager::GetDefaultCurrencies() : costCurrencies;
}

std::vector<double> GenericObject::CurrencyValues() const {
    std::vector<double> values;
    for (const NCurrency& c : Currencies()) values.push_back(c.GetValue());
    return values;
}

bool GenericObject::SetCurrencyValues(const std::vector<double>& values) const {
    const std::vector<NCurrency>& currencies = Currencies();
    // The counts are compared before anything is written, so a mismatch never leaves some balances
    // changed and others not.
    if (!PricesMatchCurrencies(values, currencies, "The balance list of " + Describe())) return false;
    for (size_t i = 0; i < values.size(); ++i) currencies[i].SetValue(values[i]);
    return true;
}

// There is no early exit, so a later modifier wins: if modifiers 0 and 2 of three hold, the result
// is 2.
int GenericObject::EvaluateModifiers(DateTime date) {
    int last = -1;
    for (size_t i = 0; i < modifiers.size(); ++i)
        if (modifiers[i].Evaluate(date)) last = static_cast<int>(i);
    return last;
}

// The pointer leads into the modifiers list and becomes invalid if that list is resized.
NEconomyModifier* GenericObject::GetModifier(DateTime date) {
    const int i = EvaluateModifiers(date);
    return i < 0 ? nullptr : &modifiers[static_cast<size_t>(i)];
}

bool GenericObject::isAvailable(DateTime date) {
    if (!available) return false;
    // Stops at the first modifier that holds, unlike the price lookup. If modifiers 0 and 2 hold,
    // 0 decides whether the entry is offered while 2 sets its price.
    for (NEconomyModifier& m : modifiers)
        if (m.Evaluate(date)) return m.available;
    return true;
}

std::vector<double> GenericObject::GetPurchasePrices(DateTime date) {
    NEconomyModifier* m = GetModifier(date);
    return m ? m->GetPrices(costAmmounts) : costAmmounts;
}

int32_t GenericObject::GetPurchasePrice(DateTime date) {
    std::vector<double> prices = GetPurchasePrices(date);
    return prices.empty() ? 0 : TruncatePrice(prices[0]).value_or(0);
}

std::vector<double> GenericObject::GetPurchasePrices(NStoreObject& store, DateTime date) { return store.GetPrice(*this, date); }

bool GenericObject::TryBuy(NStoreObject* fromStore, int32_t quantity) { return fromStore && fromStore->TryBuy(*this, quantity); }

std::string GenericObject::Describe() const { return "the entry \"" + nameKey + "\""; }

void GenericObject::Read(const platform::AssetReader& r) {
    r.Read("available", available);
    r.Read("costAmmounts", costAmmounts);
    r.Read("defaultCurrency", defaultCurrency);
    r.ReadRecords("costCurrencies", costCurrencies);
    r.ReadRecords("modifiers", modifiers);
    r.Read("nameKey", nameKey);
    r.Read("descriptionKey", descriptionKey);
    r.Read("oldCostAmmount", oldCostAmmount);
    r.Read("oldCurrency", oldCurrency);
}

}  // namespace Brackenfold::VuvodFramework
