/*
 * Links a trading entry to its inventory item and sells that item for currency. The item is found
 * by GUID, or by oldID while the GUID text is empty, and supplies the icon, id, inventory and
 * fallback name. SellItem makes all its checks first, then lowers the owned amount and credits the
 * currencies.
 */
#include "economy/stores/ProductObject.h"

#include "core/inventory/InventoryData.h"
#include "core/inventory/InventoryDatabase.h"
#include "economy/stores/StorePrice.h"
#include "economy/stores/TradingManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {
using Inventory::InventoryData;
using Inventory::InventoryDatabase;
using Inventory::InventoryItemData;

ProductObject::ProductObject(const platform::Guid& itemId) : itemGUID(itemId.ToString()) { SizePricesToDefaults(); }

ProductObject::ProductObject(const InventoryData*, int32_t itemId) {
    if (const InventoryItemData* item = InventoryDatabase::GetItemByID(itemId)) itemGUID = item->UniqueID();
    SizePricesToDefaults();
}

// Gives each default currency one cost and one sale slot; new slots are 0 and amounts already
// present within that count stay.
void ProductObject::SizePricesToDefaults() {
    const size_t n = TradingManager::GetDefaultCurrencies().size();
    costAmmounts.resize(n);
    sellAmmounts.resize(n);
}

platform::Guid ProductObject::ItemGUID() const {
    // Only a successful parse is kept; a bad text is parsed again on each call and gives the empty
    // GUID. Code that changes itemGUID must reset _itemGUID, or the former id lives on.
    if (!_itemGUID) _itemGUID = platform::Guid::TryParse(itemGUID);
    return _itemGUID.value_or(platform::Guid::Empty());
}

InventoryItemData* ProductObject::GetInventoryItem() {
    // The first hit by oldID writes the item's id back, so later calls go by GUID. Without a hit
    // the text stays empty and oldID is tried again.
    if (itemGUID.empty()) {
        InventoryItemData* item = InventoryDatabase::GetItemByID(oldID);
        if (item) {
            itemGUID = item->UniqueID();
            _itemGUID.reset();
        }
        return item;
    }
    return InventoryDatabase::GetItemByUniqueID(ItemGUID());
}

platform::Sprite* ProductObject::sprite() {
    InventoryItemData* item = GetInventoryItem();
    return item ? item->Icon() : nullptr;
}

int32_t ProductObject::index() const { return TradingManager::GetProductIndex(this); }

std::string ProductObject::name() {
    // A name that is set wins even when it is empty.
    if (currname) return *currname;
    InventoryItemData* item = GetInventoryItem();
    return item ? item->DataName() : std::string();
}

int32_t ProductObject::inventoryId() {
    InventoryItemData* item = GetInventoryItem();
    return item ? item->ID() : -1;
}

InventoryData* ProductObject::inventoryType() {
    InventoryItemData* item = GetInventoryItem();
    return item ? item->ParentInventory() : nullptr;
}

// Covers the first currency only; no prices, or a price TruncatePrice gives no value for, read as
// 0.
int32_t ProductObject::sellAmmount() const { return sellAmmounts.empty() ? 0 : TruncatePrice(sellAmmounts[0]).value_or(0); }

void ProductObject::SetSellAmmount(int32_t value) {
    if (sellAmmounts.empty()) sellAmmounts.push_back(value);
    else sellAmmounts[0] = value;
}

int32_t ProductObject::GetSalePrice(platform::DateTime) const { return sellAmmount(); }

bool ProductObject::SellItem(int32_t amount) {
    // A negative amount would otherwise raise the owned amount and take currency away.
    if (amount < 1) {
        platform::Log::Error("[ProductObject] Cannot sell " + std::to_string(amount) + " of " + Describe() + "; the amount must be at least 1.");
        return false;
    }
    InventoryItemData* item = GetInventoryItem();
    if (!item) {
        platform::Log::Error("[ProductObject] " + Describe() + " has no inventory item; nothing is sold.");
        return false;
    }
    const int32_t owned = item->GetAmount();
    // Too few owned items refuse the sale without a log entry, unlike the other refusals in this
    // method.
    if (owned < amount) return false;
    const std::vector<NCurrency>& currencies = Currencies();
    // Prices and balances pair by position below, so a mismatch has to stop the sale before the
    // item's amount is touched.
    if (!PricesMatchCurrencies(sellAmmounts, currencies, "The sale of " + Describe())) return false;

    item->SetAmount(owned - amount);
    std::vector<double> balances = CurrencyValues();
    // Balances of 100 and 5 with sale prices of 20 and 0 become 160 and 5 for an amount of 3.
    for (size_t i = 0; i < balances.size(); ++i) balances[i] += sellAmmounts[i] * amount;
    SetCurrencyValues(balances);
    return true;
}

void ProductObject::InitilizeCurrencies(const VariableBase* currencyVar) {
    GenericObject::InitilizeCurrencies(currencyVar);
    sellCurrencies = {NCurrency(currencyVar)};
}

void ProductObject::Read(const platform::AssetReader& r) {
    GenericObject::Read(r);
    r.Read("itemGUID", itemGUID);
    r.Read("oldID", oldID);
    r.Read("defaultSellCurrency", defaultSellCurrency);
    r.Read("sellAmmounts", sellAmmounts);
    r.ReadRecords("sellCurrencies", sellCurrencies);
    r.Read("isRenewable", isRenewable);
    std::string name;
    // currname is set only when the read succeeds; otherwise it is left alone, and name() can fall
    // back to the item's name.
    if (r.Read("currname", name)) currname = std::move(name);
    r.Read("oldSellAmmount", oldSellAmmount);
    // The text may have just changed, so the parsed copy is dropped and ItemGUID parses afresh.
    _itemGUID.reset();
}

}  // namespace Brackenfold::VuvodFramework
