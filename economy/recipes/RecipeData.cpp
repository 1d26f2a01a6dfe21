/*
 * Runs a recipe's life: restoring its saved level and sales, saving them on each change, paying
 * out when it is first unlocked and loading its food icon. The live values sit in the upgrade
 * data; the save record is a copy refreshed by OnUpgradeChanged(), which then writes it.
 * Initialize() must run before changes are saved, since it connects the listeners and Save() does
 * nothing until it has finished.
 */
#include "economy/recipes/RecipeData.h"
#include "platform/system/JsonGlue.h"

#include <nlohmann/json.hpp>

#include "economy/products/ProductRecordSave.h"
#include "economy/recipes/IGuestsController.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(RecipeData);

// The key names are the stored format and must match those in FromJson(), or existing saves lose
// their values.
std::string RecipeData::ToJson(const RecipeSaveData& data) {
    nlohmann::ordered_json j;
    j["CurrentLevel"] = data.CurrentLevel;
    j["NumOfSales"] = data.NumOfSales;
    return j.dump();
}

std::optional<RecipeData::RecipeSaveData> RecipeData::FromJson(const std::string& text) {
    const nlohmann::json j = platform::ParseJsonOrDiscarded(text);
    // Text that holds anything but a JSON object gives no record, which Initialize() logs and
    // treats as a fresh start.
    if (!j.is_object()) return std::nullopt;
    RecipeSaveData data;
    const platform::FieldReader r(j);
    r.Read("CurrentLevel", data.CurrentLevel);
    r.Read("NumOfSales", data.NumOfSales);
    return data;
}

ZoneData* RecipeData::Zone() const { return _zone.Get(); }

void RecipeData::Initialize(ZoneData* zone) {
    _zone = zone;
    _unlockData.SetOwner(this);
    // Dropped at a second start (the save restored from a backup), which follows the recipe once, not twice.
    _following.DropAll();
    // Lowered again for a second start, so nothing is written over the stored record while it is
    // being restored.
    _isInitialized = false;

    const std::string text = ProductRecordSave::Read(_unlockData);
    std::optional<RecipeSaveData> saved;
    // Empty text means no record yet, which is normal and not logged.
    if (!text.empty()) {
        saved = FromJson(text);
        if (!saved)
            platform::Log::Error("[RecipeData] The saved record of " + _unlockData.SaveName() +
                                 " is not readable; the recipe starts afresh.");
    }
    if (saved) {
        _saveData = *saved;
        // The level goes in before the progress, because SetCurrentProgress() compares with the
        // target after the current level. With keys at 0, 10 and 30, a saved level 1 with 15 sales
        // is short of 30; at level 0 the same 15 would pass 10 and offer level 1 again.
        _upgradeData.SetStoredLevel(_saveData.CurrentLevel, _unlockData.SaveName());
        // Takes back the level as clamped, so the next save holds a level that exists.
        _saveData.CurrentLevel = _upgradeData.CurrentLevel();
        _upgradeData.SetCurrentProgress(_saveData.NumOfSales);
    } else {
        _saveData = RecipeSaveData{};
    }

    // Connected only after the restore. Otherwise the event from SetStoredLevel() would copy the
    // old progress over NumOfSales before it had been applied.
    _following.Listen(_upgradeData.LevelUpdated, [this](Data::UpgradeData& u) { OnUpgradeChanged(u); });
    _following.Listen(_upgradeData.ProgressChanged, [this](Data::UpgradeData& u) { OnUpgradeChanged(u); });
    _following.Listen(_unlockData.UnlockStateChanged, [this](Data::UnlockData&) { RecipeUnlocked.Raise(this); });
    // Raised at every start, for locked recipes too, so listeners must check the unlock state
    // rather than take the event as a purchase.
    RecipeUnlocked.Raise(this);
    _isInitialized = true;
}

// Serves both the level and the progress event, and copies both values each time, so the record is
// complete whichever one changed.
void RecipeData::OnUpgradeChanged(Data::UpgradeData& upgrade) {
    _saveData.CurrentLevel = upgrade.CurrentLevel();
    _saveData.NumOfSales = upgrade.CurrentProgress();
    RecipeUpgradeChanged.Raise(this);
    Save();
}

void RecipeData::Save() {
    if (!_isInitialized) return;
    ProductRecordSave::Write(_unlockData, ToJson(_saveData), "Save variable not found ", " ");
}

void RecipeData::SetUnlocked() {
    // Only a locked recipe pays: a second call (a zone granting a recipe already bought) must not pay
    // its reputation or bring a guest again.
    const bool wasLocked = !_unlockData.IsUnlocked();
    // Ownership is stored and its listeners run before the reward is claimed and the guest
    // arrives.
    _unlockData.SetUnlocked();
    if (!wasLocked) return;
    if (const double reputation = ReputationData().ReputationIncrease(); reputation > 0)
        RewardsManager::Instance()->ClaimReward(reputation, CurrencyType::Reputation, {0, 0}, 1);
    if (_shouldUnlockGuest) {
        if (IGuestsController* guests = IGuestsController::Current()) guests->UnlockRandomNormalGuest();
        else platform::Log::Error("[RecipeData] There is no guests controller to unlock a guest for " + _unlockData.SaveName() + ".");
    }
}

void RecipeData::StoreFoodSprite(platform::Sprite* sprite, const std::function<void(platform::Sprite*)>& callback) {
    _foodSprite = sprite;
    if (callback) callback(sprite);
}

// Three cases: a kept sprite answers before this call returns, a load not yet started is started,
// and one under way or finished is reused. Callers must therefore be ready for the callback to run
// either at once or later.
void RecipeData::LoadFoodSprite(std::function<void(platform::Sprite*)> callback) {
    if (_foodSprite) {
        if (callback) callback(_foodSprite.Get());
        return;
    }
    platform::AssetReferenceSprite& icon = DrawableData()->Icon();
    // The load can finish after the recipe is gone, so the callbacks hold this reference and test
    // it before touching the recipe.
    platform::Ref<RecipeData> self(this);
    if (!icon.IsValid()) {
        // The first caller starts the load; only a successful one answers.
        icon.LoadAssetAsync().OnCompleted([self, callback](platform::AsyncOperationHandle<platform::Sprite> handle) {
            if (!self) return;
            if (!handle.IsValid() || !handle.Succeeded() || !handle.Result()) {
                platform::Log::Error("[RecipeData] The food icon of " + self->_unlockData.SaveName() +
                                     " did not load: " + handle.OperationException());
                return;
            }
            self->StoreFoodSprite(handle.Result(), callback);
        });
        return;
    }
    // A load is already running, so this caller waits on the same handle instead of starting a
    // second one.
    if (!icon.IsDone()) {
        icon.OperationHandle().OnCompleted([self, callback](platform::AsyncOperationHandle<platform::Sprite> handle) {
            if (self) self->StoreFoodSprite(handle.Result(), callback);
        });
        return;
    }
    // The icon was loaded already but not kept here yet; storing it lets later calls take the
    // short way at the top.
    StoreFoodSprite(icon.Asset(), callback);
}

// Only authored fields are read here; the level and sales come from the save in Initialize(),
// which needs the curve and the record's GUID to be read first.
void RecipeData::Read(const platform::AssetReader& r) {
    GameProduct::Read(r);
    r.Read("_collection", _collection);
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.ReadRecord("_upgradeData", [this](const platform::AssetReader& u) { _upgradeData.Read(u); });
    r.Read("_shouldUnlockGuest", _shouldUnlockGuest);
}

}  // namespace Fennmoor::Nookhaven
