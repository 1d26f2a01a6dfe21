/*
 * Runs a store screen whose picks last until a restock time. On enabling, the screen removes old
 * views, sets up its picks and creates a view for each. Setup either draws new picks, when the
 * saved restock time is missing, unreadable or reached, or rebuilds the earlier ones from their
 * slot records. Preferences hold that time and one record per slot, all under keys built from
 * GetPrefsKey, so screens that return the same number share their state. A purchase rewrites the
 * record of its slot.
 */
#include "economy/stores/NStoreControllerBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/inventory/InventoryItemData.h"
#include "core/save/PersistentTypeData.h"
#include "core/time/NTimeManager.h"
#include "economy/stores/NItemStoreController.h"
#include "economy/stores/NStoreController.h"
#include "economy/stores/NStoreObject.h"
#include "economy/stores/ProductObject.h"
#include "economy/stores/TradingManager.h"
#include "economy/stores/TradingObject.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/view/Extensions.h"

namespace Brackenfold::VuvodFramework {
using Brackenfold::CentrilizedManager::AnalyticsSink;
using Inventory::InventoryItemData;
using platform::DateTime;
using platform::Preferences;
using TimeManager::NTimeManager;

NH_REGISTER_COMPONENT(NStoreControllerBase);
NH_REGISTER_COMPONENT(NStoreController);

namespace {

// A missing key and an unreadable record both give no value, but only the latter is logged.
std::optional<NStoreItemSerializable> StoredRecord(const std::string& key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    auto record = NStoreItemSerializable::FromJson(Preferences::GetString(key));
    if (!record) platform::Log::Error("[NStoreControllerBase] The stored pick \"" + key + "\" is not a pick record; it is left out.");
    return record;
}

std::string MissingItemLine(int32_t itemId, const std::string& storeName) {
    return "The item " + std::to_string(itemId) + " doesn't exist int the store \"" + storeName + "\"";
}

// Cheapest first; a price that is not a number sorts last.
double SortCost(const NStoreControllerBase::Pick& pick) {
    const double c = pick->Cost();
    // A NaN would break the strict weak ordering that std::stable_sort requires, since it compares
    // false with everything; infinity keeps the order valid.
    return std::isnan(c) ? std::numeric_limits<double>::infinity() : c;
}

}  // namespace

std::string NStoreControllerBase::StorePref() { return "StoreReload_" + std::to_string(GetPrefsKey()); }

// For key number 7, slot 0 is stored under "7_Item_0" and the restock time under "StoreReload_7".
std::string NStoreControllerBase::ItemPrefKey(int32_t slot) { return std::to_string(GetPrefsKey()) + "_Item_" + std::to_string(slot); }

int32_t NStoreControllerBase::GetPrefsKey() { return store ? store->idStore : 0; }

void NStoreControllerBase::OnEnable() {
    ClearHolder();
    SetUp();
    ShowPicks();
}

// Without a store this returns early and itemsOnStore stays as it was.
void NStoreControllerBase::SetUp() {
    if (!store) {
        platform::Log::Error("[NStoreControllerBase] The store screen \"" + (gameObject() ? gameObject()->Name() : Name()) + "\" has no store.");
        return;
    }
    if (CanReload()) {
        platform::Log::Info("Reloading");
        SetUpNewItems();
    } else {
        platform::Log::Info("Persistent");
        SetUpItemsFromPersistentData();
    }
}

void NStoreControllerBase::SaveReloadTime(const std::string& text) { Preferences::SetString(StorePref(), text); }

void NStoreControllerBase::StartReloadTimer() {
    const int32_t seconds = store ? store->restockTimeInSeconds : 0;
    // The moment of the next restock is stored, not the time left, so the wait goes on while the
    // screen is closed.
    SaveReloadTime(PersistentTypeData::ToText(NTimeManager::CurrentTime().AddSeconds(seconds)));
}

bool NStoreControllerBase::CanReload() {
    const std::string key = StorePref();
    if (!Preferences::HasKey(key)) return true;
    auto next = PersistentTypeData::Parse<DateTime>(Preferences::GetString(key));
    // With a restock time of 3600 seconds saved at 12:00:00, the picks are kept at 12:59:59 and
    // replaced from 13:00:00 on, as zero seconds left already counts.
    return !next || (*next - NTimeManager::CurrentTime()).TotalSeconds() <= 0;
}

void NStoreControllerBase::OnTimeUp() {
    // Removing the key makes CanReload return true, so the SetUp below draws new picks whatever
    // time was saved.
    if (Preferences::HasKey(StorePref())) Preferences::DeleteKey(StorePref());
    ClearHolder();
    SetUp();
    ShowPicks();
}

void NStoreControllerBase::SetUpNewItems() {
    StartReloadTimer();
    std::optional<std::vector<Pick>> candidates = GetNewItemsToShow();
    // A null store ends here too, which is why it can be dereferenced below.
    if (!candidates) {
        platform::Log::Warning("Store items are null, probably the ammount is greater than the items configured or the collection not exists");
        return;
    }
    std::vector<Pick>& list = *candidates;
    const int32_t cheap = store->minNumberOfCheapItems;
    if (cheap <= 0) {
        ListExtensionMethods::Shuffle(list);
    } else {
        // The first `cheap` picks come from the 3 x cheap cheapest candidates, the others are shuffled.
        std::stable_sort(list.begin(), list.end(), [](const Pick& a, const Pick& b) { return SortCost(a) < SortCost(b); });
        // The product is formed in 64 bits because three times a large setting would overflow 32
        // bits.
        const auto draw = static_cast<int32_t>(std::min<int64_t>(3LL * cheap, std::numeric_limits<int32_t>::max()));
        for (size_t i = 0; i < static_cast<size_t>(cheap) && i < list.size(); ++i) {
            const auto r = static_cast<size_t>(platform::Random::Range(0, draw));
            // The drawn index can lie past the end of a short list: with cheap at 2 the draw limit
            // is 6, and with 4 candidates an index of 5 becomes 3. An empty list never gets here,
            // so size() - 1 cannot wrap.
            ListExtensionMethods::Swap(list, i, std::min(r, list.size() - 1));
        }
        ListExtensionMethods::Shuffle(list, cheap);
    }
    // The cut to the shown slots keeps the front of the list, which is where the cheap picks were
    // placed.
    itemsOnStore = ConfigureEconomyModifiers(list, true);
}

std::optional<std::vector<NStoreControllerBase::Pick>> NStoreControllerBase::GetNewItemsToShow() {
    if (!store) return std::nullopt;
    return GetRandomUniqueItems(store->GetAllInventoryItems());
}

// Filters the items in the order given; the random order comes later, in SetUpNewItems. No value
// means that the store or catalog is missing, whereas an empty list means that nothing qualifies
// and lets the reload go on with empty slots.
std::optional<std::vector<NStoreControllerBase::Pick>> NStoreControllerBase::GetRandomUniqueItems(const std::vector<InventoryItemData*>& items) {
    TradingObject* catalog = TradingManager::tradingObject();
    if (!store || !catalog) return std::nullopt;
    const DateTime now = NTimeManager::CurrentTime();
    std::vector<Pick> picks;
    for (InventoryItemData* item : items) {
        ProductObject* product = item ? catalog->GetProductByGUID(item->UniqueGUID()) : nullptr;
        if (!product) continue;
        const int32_t owned = item->GetAmount();
        const int32_t top = item->HasUnlimitedAmount() ? InventoryItemData::UnlimitedTop : item->TopAmount();
        // An item already owned is offered again only when its product is renewable: with 2 owned
        // of at most 5 it needs that flag, and with 5 of 5 it is left out either way.
        if (owned < top && store->IsAvailable(*product, now) && (owned == 0 || product->isRenewable))
            picks.push_back(std::make_shared<NStoreItemBase>(product));
    }
    return picks;
}

std::vector<NStoreControllerBase::Pick> NStoreControllerBase::ConfigureEconomyModifiers(const std::vector<Pick>& picks, bool refreshSerializedData) {
    const size_t slots = store ? static_cast<size_t>(std::max(0, store->numberOfShowedItems)) : 0;
    std::vector<Pick> list(slots);
    // The result has exactly one entry per shown slot, and spare slots stay null: 5 slots and 3
    // picks leave slots 3 and 4 empty.
    for (size_t i = 0; i < slots && i < picks.size(); ++i) list[i] = picks[i];
    if (!refreshSerializedData || list.empty()) return list;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string key = ItemPrefKey(static_cast<int32_t>(i));
        if (list[i]) {
            // A new record starts as not bought and carries its slot number, which OnBuyItem later
            // uses to find the key again.
            NStoreItemSerializable record{list[i]->index, false, static_cast<int32_t>(i)};
            Preferences::SetString(key, record.ToJson());
            list[i]->SetSerializableData(record);
        } else if (Preferences::HasKey(key)) {
            // Without this, the record of an earlier pick would come back in this slot at the next
            // load.
            Preferences::DeleteKey(key);
        }
    }
    return list;
}

void NStoreControllerBase::SetUpItemsFromPersistentData() {
    itemsOnStore.clear();
    if (!store) return;
    const DateTime now = NTimeManager::CurrentTime();
    for (size_t i = 0; i < store->itemIds.size(); ++i) {
        auto record = StoredRecord(ItemPrefKey(static_cast<int32_t>(i)));
        // Slots without a record are skipped, so positions in itemsOnStore can differ from slot
        // numbers: records in slots 0 and 2 land at positions 0 and 1. The slot number inside the
        // record stays the reliable one.
        if (!record) continue;
        ProductObject* product = store->GetProduct(record->itemId);
        if (!product) {
            platform::Log::Error(MissingItemLine(record->itemId, store->storeName));
            continue;
        }
        // The modifier is looked up again for the present time, not taken from the record.
        auto pick = std::make_shared<NStoreItemBase>(product->GetInventoryItem(), product, store->GetModifier(*product, now), product->index());
        pick->SetSerializableData(*record);
        itemsOnStore.push_back(std::move(pick));
    }
}

// Counts the stored records, not itemsOnStore, so it does not depend on SetUp having run. Records
// whose item has left the store are logged and not counted. With no countable record the result is
// true, as zero equals zero.
bool NStoreControllerBase::IsStoreSoldOut() {
    if (!store) return true;
    size_t picks = 0, bought = 0;
    for (size_t i = 0; i < store->itemIds.size(); ++i) {
        auto record = StoredRecord(ItemPrefKey(static_cast<int32_t>(i)));
        if (!record) continue;
        if (std::find(store->itemIds.begin(), store->itemIds.end(), record->itemId) == store->itemIds.end()) {
            platform::Log::Error(MissingItemLine(record->itemId, store->storeName));
            continue;
        }
        ++picks;
        if (record->tierUnlocked) ++bought;
    }
    return bought == picks;
}

const std::vector<ProductObject*>& NStoreControllerBase::GetInventory() {
    // The static list gives the returned reference something that outlives the call when there is
    // no store.
    static const std::vector<ProductObject*> none;
    return store ? store->GetAllProducts() : none;
}

// Expects a pick whose purchase has already gone through, and marks it as bought. The same pick is
// returned in every case, so the return value does not tell whether the marking succeeded.
NStoreControllerBase::Pick NStoreControllerBase::OnBuyItem(Pick pick) {
    if (!pick) return pick;
    const std::string key = pick->serialized ? ItemPrefKey(pick->serialized->prefId) : std::string();
    std::optional<NStoreItemSerializable> record = key.empty() ? std::nullopt : StoredRecord(key);
    if (!record) {
        platform::Log::Error("[NStoreControllerBase] The pick " + std::to_string(pick->index) +
                             " has no stored slot record; it is not marked as bought.");
        return pick;
    }
    InventoryItemData* item = pick->InventoryItem();
    AnalyticsSink::SendEvents("ItemPurchase", {{"Store", store ? store->storeName : std::string()},
                                               {"ItemID", int64_t{pick->index}},
                                               {"AmountOnInventory", int64_t{item ? item->GetAmount() : 0}},
                                               {"Cost", pick->Cost()},
                                               {"Currency", std::string("No premium")},
                                               {"Status", std::string("Purchased")}});
    record->tierUnlocked = true;
    // Both copies are updated: the stored one keeps the slot sold after a reload of the screen,
    // and the pick's own one serves the views already showing it.
    Preferences::SetString(key, record->ToJson());
    pick->SetSerializableData(*record);
    return pick;
}

void NStoreControllerBase::ClearHolder() {
    if (!itemsHolder) return;
    // The children are copied into a local list first, so destroying them cannot disturb the loop.
    const std::vector<platform::Transform*> children = itemsHolder->transform()->Children();
    for (platform::Transform* child : children) platform::Object::Destroy(child->gameObject());
}

void NStoreControllerBase::ShowPicks() {
    if (!itemPrefab || !itemsHolder) return;
    for (const Pick& pick : itemsOnStore) {
        auto* view = platform::InstantiateAs<NItemStoreControllerBase>(itemPrefab.Get(), itemsHolder->transform());
        if (!view) {
            platform::Log::Error("[NStoreControllerBase] The pick template \"" + itemPrefab->ResourcePath() + "\" has no pick view.");
            // All picks use the same template, so one without a view would fail for the rest as
            // well.
            return;
        }
        // A null pick gets a view too, and the view handles it as an empty slot.
        view->Setup(pick, this);
    }
}

void NStoreControllerBase::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("store", store);
    r.ReadAsset("itemPrefab", itemPrefab);
    r.ReadRef("itemsWindow", itemsWindow);
    r.ReadRef("itemsHolder", itemsHolder);
}

void NStoreController::Deserialize(platform::SceneReader& r) {
    // The base call reads the store and the holder; without it this screen would have neither.
    NStoreControllerBase::Deserialize(r);
    r.Read("storeName", storeName);
}

}  // namespace Brackenfold::VuvodFramework
