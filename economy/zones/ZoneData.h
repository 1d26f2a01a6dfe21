#pragma once
#include "economy/minigames/IMiniGameZone.h"
#include <cstdint>
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "economy/products/GameProduct.h"
#include "economy/products/UnlockData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/system/Listeners.h"

namespace Fennmoor::Nookhaven {

class FurnitureData;
class IZoneMinigame;
class RecipeData;

// A zone of the inn (the main grounds, the extra areas the player buys): a product with its catalogs of
// furniture, recipes and workers, its minigames, the limits of the guests and drops it takes, and the
// share of guests that go on to it. The hotel initializes every zone at start and selects zones; the
// economy manager walks the catalogs for reputation, availability and extra income.
//
// Content: the GameProduct fields and {"_discountPurchaseData", "_normalPurchaseData": {"_price1",
// "_price2"}, "_unlockData": {...}, "_iapPromo": shop product path, "_furnitureCatalog",
// "_foodServiceCatalog": catalog paths, "_workersCatalog": group path, "_foodToUnlock": recipe path,
// "_unlockedFromBundle": true, "_showDefaultFurnitureCatalog", "_unlockMessage", "_lockedMessage",
// "_overrideUnlockedScreen", "_receivesGuests": true, "_totalGuestsLimit": 30, "_dropsToNotify": 10,
// "_dropsLimit": 20, "RightZone", "LeftZone", "DownwardsZone", "UpwardsZone": zone paths}.
class ZoneData : public GameProduct, public IUnlockable, public IMiniGameZone, public Patterns::EventBus::IEventPublisher {
public:
    platform::Event<> MiniGameAvailabilityChanged;
    // Raised when a skin of the zone's furniture changes unlock state.
    platform::Event<ZoneData&> FurnitureUnlocked;

    // Once per zone at start, before any zone is selected: initializes the furniture slots (nested
    // catalogs included) and the recipes.
    void Initialize();
    // Unlocks the zone: the first time also its recipe, the "ZoneUnlocked" analytics event and the
    // ZoneUnlocked message; every time the minigames are told.
    void SetUnlocked() override;
    // The zone became the current one: a just discovered zone becomes available; its minigames are told.
    void OnSelected();
    // The chance that a guest who completed another zone comes here: 0 while locked; otherwise the zone's
    // own share and that of every owned skin of its direct furniture slots, within [0, 1].
    float VisitsConversion();
    void AddMinigame(IZoneMinigame* minigame);
    void AddMinigame(MiniGameData* minigame) override;
    bool HasMinigamesReady();
    // The owned skins of the owned direct slots number all the zone's skins; false without skins.
    bool IsCompleted();
    bool IsCompletionRegistered() const;
    void SetIsCompletionRegistered(bool value);

    // Not locked: the first price of the discounted pair while the promotion is on offer, else of the
    // normal pair. Locked: the product's base price.
    Data::PurchaseData& PurchaseData() override;
    // Stores the base price.
    void SetPurchaseData(const Data::PurchaseData& value) override { GameProduct::SetPurchaseData(value); }
    Data::UnlockData& UnlockData() override { return _unlockData; }
    void SetUnlockData(const Data::UnlockData& value) override { _unlockData = value; }

    Data::PurchaseDataDual& DiscountPurchaseData() { return _discountPurchaseData; }
    Data::PurchaseDataDual& NormalPurchaseData() { return _normalPurchaseData; }
    IapProduct* IapPromo() const { return _iapPromo.Get(); }
    ProductsCatalogData* FurnitureCatalog() const { return _furnitureCatalog.Get(); }
    ProductsCatalogData* FoodServiceCatalog() const { return _foodServiceCatalog.Get(); }
    CatalogGroup* WorkersCatalog() const { return _workersCatalog.Get(); }
    // The recipe granted with the zone.
    RecipeData* FoodToUnlock() const { return _foodToUnlock.Get(); }
    const std::vector<IZoneMinigame*>& MiniGames() const { return _minigames; }
    bool UnlockedFromBundle() const { return _unlockedFromBundle; }
    bool ShowDefaultFurnitureCatalog() const { return _showDefaultFurnitureCatalog; }
    const std::string& UnlockMessage() const { return _unlockMessage; }
    const std::string& LockedMessage() const { return _lockedMessage; }
    const std::string& OverrideUnlockedScreen() const { return _overrideUnlockedScreen; }
    bool ReceivesGuests() const { return _receivesGuests; }
    int32_t TotalGuestsLimit() const { return _totalGuestsLimit; }
    // How many guests the zone holds at once (content sets it; the benchmarks scale it up).
    void SetTotalGuestsLimit(int32_t limit) { _totalGuestsLimit = limit; }
    int32_t DropsToNotify() const { return _dropsToNotify; }
    int32_t DropsLimit() const { return _dropsLimit; }
    ZoneData* RightZone() const { return _rightZone.Get(); }
    ZoneData* LeftZone() const { return _leftZone.Get(); }
    ZoneData* DownwardsZone() const { return _downwardsZone.Get(); }
    ZoneData* UpwardsZone() const { return _upwardsZone.Get(); }

    // The furniture slots that are direct products of the furniture catalog.
    std::vector<FurnitureData*> DirectFurniture();

    // Development helpers.
    // Makes every runtime skin of every slot current in turn: all owned, the last one shown.
    void UnlockAll();
    void TestConversion();
    void DebugUnlockedCount();

    void Read(const platform::AssetReader& reader) override;

private:
    void InitializeFurniture(const std::vector<ICatalogable*>& items, ICatalogable* within);
    int AllSkinsCount();
    int OwnedSkinsCount();

    Data::PurchaseDataDual _discountPurchaseData;
    Data::PurchaseDataDual _normalPurchaseData;
    Data::UnlockData _unlockData;
    platform::Ref<IapProduct> _iapPromo;
    platform::Ref<ProductsCatalogData> _furnitureCatalog;
    platform::Ref<ProductsCatalogData> _foodServiceCatalog;
    platform::Ref<CatalogGroup> _workersCatalog;
    platform::Ref<RecipeData> _foodToUnlock;
    std::vector<IZoneMinigame*> _minigames;
    bool _unlockedFromBundle = true;
    bool _showDefaultFurnitureCatalog = false;
    std::string _unlockMessage;
    std::string _lockedMessage;
    std::string _overrideUnlockedScreen;
    bool _receivesGuests = true;
    int32_t _totalGuestsLimit = 30;
    int32_t _dropsToNotify = 10;
    int32_t _dropsLimit = 20;
    platform::Ref<ZoneData> _rightZone, _leftZone, _downwardsZone, _upwardsZone;
    int32_t _allSkinsCount = -1;
    platform::Listeners _skinListeners;
    platform::Listeners _minigameListeners;
};

}  // namespace Fennmoor::Nookhaven
