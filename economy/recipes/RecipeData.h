#pragma once
#include <functional>
#include <optional>
#include <string>

#include "economy/products/GameProduct.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"

namespace platform {
class Sprite;
}

namespace Fennmoor::Nookhaven {

class ZoneData;

// A dish that guests order in a zone. Bought from the zone's food catalog, it adds reputation at once and
// brings a new regular guest; every dish sold is one sale, and sales are its upgrade progress. It keeps
// its level and sales in its own saved record, written at each change once the zone has initialized it.
//
// Content: {"type": "RecipeData", ...the product's fields, "_collection", "_unlockData": {...},
// "_upgradeData": {...}, "_shouldUnlockGuest"}.
class RecipeData : public GameProduct, public IUnlockable, public IUpgradeable, public ISaveable {
public:
    // The saved record: {"CurrentLevel": level, "NumOfSales": sales}.
    struct RecipeSaveData {
        int32_t CurrentLevel = 0;
        double NumOfSales = 0;
    };

    platform::Event<RecipeData*> RecipeUpgradeChanged;
    // Raised at initialization and after each change of the unlock state.
    platform::Event<RecipeData*> RecipeUnlocked;

    // Restores the saved level and sales (without saving them again) and starts following the recipe's
    // state. Called by its zone at start.
    void Initialize(ZoneData* zone);
    // Owns the recipe. The first time, also pays its reputation as a reward and asks the hotel for a new
    // random regular guest (when it should).
    void SetUnlocked() override;
    // Hands the food icon to `callback`, loading it on first use; every caller while a load is under way
    // gets it when it arrives. A failed load is logged and answers nobody; later callers get null.
    void LoadFoodSprite(std::function<void(platform::Sprite*)> callback);
    double NumOfSales() const { return _upgradeData.CurrentProgress(); }

    Data::UnlockData& UnlockData() override { return _unlockData; }
    void SetUnlockData(const Data::UnlockData& value) override { _unlockData = value; }
    Data::UpgradeData& UpgradeData() override { return _upgradeData; }
    void SetUpgradeData(const Data::UpgradeData& value) override { _upgradeData = value; }
    const std::string& Collection() const override { return _collection; }
    IUnlockable* Unlockable() override { return this; }
    const RecipeSaveData& SaveData() const { return _saveData; }
    bool ShouldUnlockGuest() const { return _shouldUnlockGuest; }
    platform::Sprite* FoodSprite() const { return _foodSprite.Get(); }
    void SetFoodSprite(platform::Sprite* value) { _foodSprite = value; }
    ZoneData* Zone() const;
    bool IsInitialized() const { return _isInitialized; }

    // The record as saved, and read back; text that is not such a record gives nothing.
    static std::string ToJson(const RecipeSaveData& data);
    static std::optional<RecipeSaveData> FromJson(const std::string& text);

    void Read(const platform::AssetReader& reader) override;

private:
    void OnUpgradeChanged(Data::UpgradeData&);
    void Save();
    void StoreFoodSprite(platform::Sprite* sprite, const std::function<void(platform::Sprite*)>& callback);

    std::string _collection = "FoodServiceProgress";
    RecipeSaveData _saveData;
    Data::UnlockData _unlockData;
    Data::UpgradeData _upgradeData;
    bool _isInitialized = false;
    bool _shouldUnlockGuest = true;
    platform::Ref<platform::Sprite> _foodSprite;
    platform::Ref<ZoneData> _zone;
    platform::Listeners _following;  // the recipe's own holders
};

}  // namespace Fennmoor::Nookhaven
