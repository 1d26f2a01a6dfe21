#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/stores/NStoreItemBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"

namespace Brackenfold::VuvodFramework {

class NItemStoreController;
class NStoreObject;

// Where a selection on the store screen comes from.
enum class storeOpenOption : int32_t { fromSellItems = 0, fromInventory = 1 };

// The store screen: a few picks of one store, restocked after the store's restock time. Enabling it
// restores the picks saved for its key, or draws new ones once the restock time has come: products the
// player may still get, some cheap ones first and the others shuffled. Picks and the restock time are
// stored preferences: "StoreReload_{key}" holds the next restock time (the save's date text) and
// "{key}_Item_{slot}" each slot's record. With a pick template and a holder, one pick view is made per slot.
// Scene fields: "store" (asset path), "itemPrefab" (template path), "itemsWindow", "itemsHolder" (objects).
class NStoreControllerBase : public platform::Behaviour {
public:
    using Pick = std::shared_ptr<NStoreItemBase>;

    platform::Ref<NStoreObject> store;
    platform::Ref<platform::GameObjectTemplate> itemPrefab;
    platform::Ref<platform::GameObject> itemsWindow;
    platform::Ref<platform::GameObject> itemsHolder;
    std::vector<Pick> itemsOnStore;  // a slot may be empty

    const std::vector<Pick>& ItemsOnStore() const { return itemsOnStore; }

    virtual std::string StorePref();
    void OnEnable() override;
    void OnDisable() override {}
    // The key of the saved state: the store's idStore.
    virtual int32_t GetPrefsKey();
    // Draws new picks when the restock time has come ("Reloading"), else restores them ("Persistent").
    virtual void SetUp();
    virtual void SetUpItemsFromPersistentData();
    virtual void SetUpNewItems();
    // Exactly numberOfShowedItems slots, filled in order; with refreshSerializedData every slot's record is
    // written anew (an empty slot's is removed).
    virtual std::vector<Pick> ConfigureEconomyModifiers(const std::vector<Pick>& picks, bool refreshSerializedData);
    virtual void SaveReloadTime(const std::string& text);
    // Due when no restock time is stored, when it does not read as a date, or when it has come.
    virtual bool CanReload();
    // The next restock time: the game clock's present plus the store's restock time.
    virtual void StartReloadTimer();
    // Forces a draw.
    virtual void OnTimeUp();
    virtual std::optional<std::vector<Pick>> GetNewItemsToShow();
    // A pick of each item's product that the store offers now and that the player may still get: owned
    // below its top amount, and not owned at all unless the product is renewable. Nothing without a catalog.
    virtual std::optional<std::vector<Pick>> GetRandomUniqueItems(const std::vector<Inventory::InventoryItemData*>& items);
    // Marks the pick's slot bought and reports "ItemPurchase"; the price is taken by the pick's OnBuy. A
    // pick whose slot has no stored record is logged and left as it is.
    virtual Pick OnBuyItem(Pick pick);
    virtual void OnInventoryItemSelect(Pick pick) {}
    virtual void OnItemSelect(NItemStoreController* view, storeOpenOption option) {}

    // Whether every stored pick has been bought (true with none stored).
    bool IsStoreSoldOut();
    const std::vector<ProductObject*>& GetInventory();

    // "{key}_Item_{slot}".
    std::string ItemPrefKey(int32_t slot);

    void Deserialize(platform::SceneReader& reader) override;

protected:
    // Destroys the holder's children and makes one view per slot from the template.
    void ShowPicks();
    void ClearHolder();
};

}  // namespace Brackenfold::VuvodFramework
