#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/stores/GenericObject.h"

namespace platform {
class Sprite;
}

namespace Brackenfold::VuvodFramework {
namespace Inventory {
class InventoryData;
}

// A catalog entry bound to one inventory item: buying it adds to the item's owned amount, selling it
// back pays its sale prices into its price currencies.
// Content: the entry's fields and {"itemGUID": GUID text, "oldID": 0, "defaultSellCurrency": true,
// "sellAmmounts": [0], "sellCurrencies": [currency], "isRenewable": false, "currname": null, "oldSellAmmount": 0}.
class ProductObject : public GenericObject {
public:
    std::string itemGUID;
    int32_t oldID = 0;  // the item's numeric id in the older layout, used while itemGUID is empty
    bool defaultSellCurrency = true;
    std::vector<double> sellAmmounts{0.0};
    std::vector<NCurrency> sellCurrencies{NCurrency()};  // carried; sales pay into the price currencies
    bool isRenewable = false;
    std::optional<std::string> currname;  // display-name override; an empty text is an override too
    int32_t oldSellAmmount = 0;           // older data layout, unread

    ProductObject() = default;
    // Bound to the item with that unique id / that numeric id; prices sized to the catalog's currencies.
    explicit ProductObject(const platform::Guid& itemId);
    ProductObject(const Inventory::InventoryData* inventory, int32_t itemId);

    // itemGUID parsed and kept; the empty GUID while it does not parse.
    platform::Guid ItemGUID() const;
    // The bound item. While itemGUID is empty the item with id oldID, whose unique id is then kept.
    Inventory::InventoryItemData* GetInventoryItem();
    platform::Sprite* sprite();
    // The catalog index; -1 when the product is not in the catalog.
    int32_t index() const;
    // currname when set, else the item's name ("" without item).
    std::string name();
    int32_t inventoryId();
    Inventory::InventoryData* inventoryType();

    int32_t sellAmmount() const;
    void SetSellAmmount(int32_t value);
    // Sale prices take no modifier; the date-time is not used.
    int32_t GetSalePrice(platform::DateTime date) const;
    const std::vector<double>& GetSalesPrices(platform::DateTime date) const { return sellAmmounts; }
    // Sells `amount` owned units and pays sellAmmounts[i] x amount into each price currency. False, and
    // nothing changes, with fewer owned, an amount below 1, or sale prices that do not match the currencies.
    bool SellItem(int32_t amount);

    void InitilizeCurrencies(const VariableBase* currencyVar) override;
    void Read(const platform::AssetReader& r) override;

protected:
    std::string Describe() const override { return "the product \"" + itemGUID + "\""; }

private:
    void SizePricesToDefaults();
    mutable std::optional<platform::Guid> _itemGUID;
};

}  // namespace Brackenfold::VuvodFramework
