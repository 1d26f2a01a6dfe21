#include "economy/stores/NStoreItemBase.h"

#include <typeinfo>

#include "core/inventory/InventoryItemData.h"
#include "core/time/NTimeManager.h"
#include "economy/stores/NStoreControllerBase.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/ProductObject.h"
#include "economy/stores/StorePrice.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {
using Inventory::InventoryItemData;
using TimeManager::NTimeManager;

std::string NStoreItemSerializable::ToJson() const {
    platform::OrderedJson j;
    j["itemId"] = itemId;
    j["tierUnlocked"] = tierUnlocked;
    j["prefId"] = prefId;
    return j.dump();
}

std::optional<NStoreItemSerializable> NStoreItemSerializable::FromJson(std::string_view text) {
    auto j = platform::TryParseJson(text);
    if (!j || !j->is_object()) return std::nullopt;
    NStoreItemSerializable record;
    record.itemId = platform::Read<int32_t>(*j, "itemId", record.itemId);
    record.tierUnlocked = platform::Read<bool>(*j, "tierUnlocked", record.tierUnlocked);
    record.prefId = platform::Read<int32_t>(*j, "prefId", record.prefId);
    return record;
}

NStoreItemBase::NStoreItemBase(InventoryItemData* inventoryItem, GenericObject* entry, NEconomyModifier* modifier, int32_t index)
    : item(entry), inventoryItem(inventoryItem), index(index), modifier(modifier) {
    platform::Log::Info(std::to_string(index));
}

NStoreItemBase::NStoreItemBase(ProductObject* product)
    : NStoreItemBase(product ? product->GetInventoryItem() : nullptr, product,
                     product ? product->GetModifier(NTimeManager::CurrentTime()) : nullptr, product ? product->index() : -1) {}

NStoreItemBase::NStoreItemBase(InventoryItemData* inventoryItem, GenericObject* entry, int32_t index)
    : NStoreItemBase(inventoryItem, entry, entry ? entry->GetModifier(NTimeManager::CurrentTime()) : nullptr, index) {}

double NStoreItemBase::Cost() const {
    if (!item || item->costAmmounts.empty()) return 0;
    auto whole = TruncatePrice(item->costAmmounts[0]);
    if (!whole) return TruncatedPrice(item->costAmmounts[0]);  // NaN: unavailable
    const auto c = static_cast<float>(*whole);
    if (!modifier) return c;
    return modifier->costAdditive ? modifier->costAdditiveAmount + c : modifier->costPriceMultiplier * c;
}

std::vector<double> NStoreItemBase::Costs() const {
    std::vector<double> out;
    if (!item) return out;
    for (double c : item->costAmmounts) {
        if (!modifier) out.push_back(c);
        else if (modifier->costAdditive) out.push_back(c + static_cast<double>(modifier->costAdditiveAmount));
        else out.push_back(TruncatedPrice(c * static_cast<double>(modifier->costPriceMultiplier)));
    }
    return out;
}

bool NStoreItemBase::OnBuy(NStoreControllerBase& controller, int32_t quantity) {
    if (Bought() || !item) return false;
    NStoreObject* store = controller.store.Get();
    if (!store) return false;
    return typeid(*item) == typeid(ProductObject) ? store->buyProduct(index, quantity) : store->buyService(index, quantity);
}

void NStoreItemBase::OnSell() {
    auto* product = dynamic_cast<ProductObject*>(item);
    InventoryItemData* owned = InventoryItem();
    if (!product) return;
    if (!owned || owned->GetAmount() < 1) {
        platform::Log::Error("[NStoreItemBase] The product " + std::to_string(index) + " is not owned; nothing is sold.");
        return;
    }
    const double salePrice = product->GetSalePrice(NTimeManager::CurrentTime());
    for (const NCurrency& currency : product->Currencies()) currency.AddValue(salePrice);
    owned->SetAmount(owned->GetAmount() - 1);
}

}  // namespace Brackenfold::VuvodFramework
