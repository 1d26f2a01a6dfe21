#pragma once
#include "economy/zones/IZoneMinigame.h"
#include <memory>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/cooldowns/IRushable.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/rewards/RewardData.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}
namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

namespace Fennmoor::Nookhaven {

class Cooldown;
class IMiniGameZone;

// A small game that belongs to a zone of the inn: its game template (with a MiniGameRunner), a cooldown
// between plays that the player can rush, its timed stages (count and length curve), the stage rewards'
// hard-currency limit and the ads it shows. The zone's unlock state unlocks it. The time it was last
// played is saved (UTC); the cooldown is rebuilt from it on every Initialize.
//
// Content: {"type": "MiniGameData", "_id", "_lastTimePlayedVar" (GUID text or "Collection:Variable" of a
// date-time variable), "_description", "_miniGameScreen", "_nameData", "_drawableData", "_gamePrefab"
// (addressable key of the game template), "_cooldownDurationSeconds", "_targetZone" (zone asset path),
// "_musicTrack", "_musicVariant", "_maxStages", "_stageDuration" (curve), "_hardCurrencyLimit",
// "_softCurrencyMultiplier", "_rewardedAd", "_cooldownAd", "_interstitialAd" (ad placements by number),
// "_rushScreenName", "_rushHeaderIcon" (sprite path), "_shouldShowNotification"}.
class MiniGameData : public platform::Asset,
                     public IRushable,
                     public INameable,
                     public IDrawable,
                     public ICatalogable,
                     public IZoneMinigame,
                     public Patterns::EventBus::IEventPublisher {
public:
    // Nothing raises it; the zone listens to it.
    platform::Event<> AvailabilityChanged;
    platform::Event<>& AvailabilityChangedEvent() override { return AvailabilityChanged; }

    MiniGameData();
    ~MiniGameData() override;

    // ---- configuration ----
    const std::string& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    const std::string& MiniGameScreen() const { return _miniGameScreen; }
    const platform::AssetReferenceGameObject& GamePrefab() const { return _gamePrefab; }
    float CooldownDurationSeconds() const { return _cooldownDurationSeconds; }
    platform::Asset* TargetZone() const { return _targetZone.Get(); }
    void SetTargetZone(platform::Asset* zone) { _targetZone = zone; }
    const std::string& MusicTrack() const { return _musicTrack; }
    const std::string& MusicVariant() const { return _musicVariant; }
    int MaxStages() const { return _maxStages; }
    const platform::AnimationCurve& StageDuration() const { return _stageDuration; }
    double HardCurrencyLimit() const { return _hardCurrencyLimit; }
    double SoftCurrencyMultiplier() const { return _softCurrencyMultiplier; }
    AdsControllerBridge::AdType RewardedAd() const { return _rewardedAd; }
    AdsControllerBridge::AdType InterstitialAd() const { return _interstitialAd; }
    bool ShouldShowNotification() const override { return _shouldShowNotification; }
    void SetShouldShowNotification(bool value) { _shouldShowNotification = value; }

    // ---- saved state ----
    // The UTC time of the last play; DateTime::MinValue() (logged) when the variable is not defined.
    platform::DateTime LastTimePlayed();
    void SetLastTimePlayed(platform::DateTime value);

    // ---- derived ----
    // The target zone is owned; false without a target zone.
    bool IsUnlocked() const;
    bool IsCooling() const;
    bool IsReady() const override { return IsUnlocked() && !IsCooling(); }

    // ---- the minigame's life ----
    // Joins the target zone's minigames and rebuilds the cooldown from LastTimePlayed: Cooling while
    // fewer than the cooldown's seconds have passed since, else Idle.
    void Initialize();
    // Zones call it when they unlock; nothing to do.
    void OnEnabled() override {}
    // Once the zone is seen, an unlocked minigame's badge is no longer wanted.
    void OnZoneSelected() override;
    // A finished cooldown returns to idle at once.
    void OnCooldownChanged(Nookhaven::Cooldown& cooldown);
    // Instantiates the game template; once loaded it replaces the instance before and its runner starts
    // with this minigame (and no camera).
    void LoadGameContainer();
    // Releases the loaded game, if any.
    void UnloadMinigame();
    void SetFinalReward(const RewardData& reward, platform::Vector2 position);
    const RewardData& FinalReward() const { return _finalReward; }
    platform::Vector2 RewardPosition() const { return _rewardPosition; }
    platform::GameObject* MinigameInstance() const;

    // ---- IRushable ----
    AdsControllerBridge::AdType RushCooldownAd() const override { return _cooldownAd; }
    std::shared_ptr<Nookhaven::Cooldown> Cooldown() override { return _cooldown; }
    void SetCooldown(std::shared_ptr<Nookhaven::Cooldown> cooldown) override;
    platform::Sprite* RushHeaderIcon() const override { return _rushHeaderIcon.Get(); }
    const std::string& RushScreenName() const override { return _rushScreenName; }
    // Completes the cooldown (Finished, then Idle) and dates the last play back past the cooldown, so
    // the next Initialize finds it idle.
    void Rush() override;

    // ---- facets ----
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    platform::Event<const Data::DrawableData*>& DrawableChanged() override { return _drawableChanged; }
    Data::DrawableData* DrawableData() override { return &_drawableData; }
    void SetDrawableData(const Data::DrawableData& value) override;
    std::vector<ICatalogable*> SubCatalog() override { return {}; }
    // The target zone.
    platform::Object* Owner() override;
    // A minigame's owner is its target zone: writing it is refused (logged).
    void SetOwner(platform::Object* owner) override;

    void Read(const platform::AssetReader& reader) override;

private:
    // The saved variable, looked up on each use (the save may have been reloaded); null, logged, when
    // it is not defined.
    Brackenfold::VuvodFramework::VariableBase* LastTimePlayedSave() const;
    IMiniGameZone* ZoneHolder() const;

    std::string _id;
    std::string _lastTimePlayedVar;
    std::string _description;
    std::string _miniGameScreen = "MiniGameScreen";
    Data::DrawableData _drawableData;
    Data::NameData _nameData;
    platform::AssetReferenceGameObject _gamePrefab;
    float _cooldownDurationSeconds = 300;
    platform::Ref<platform::Asset> _targetZone;
    std::string _musicTrack;
    std::string _musicVariant;
    int _maxStages = 10;
    platform::AnimationCurve _stageDuration;
    double _hardCurrencyLimit = 3;
    double _softCurrencyMultiplier = 1;
    AdsControllerBridge::AdType _rewardedAd{};
    AdsControllerBridge::AdType _cooldownAd{};
    AdsControllerBridge::AdType _interstitialAd{};
    std::string _rushScreenName = "RushCooldownScreen";
    platform::Ref<platform::Sprite> _rushHeaderIcon;
    bool _shouldShowNotification = false;

    std::shared_ptr<Nookhaven::Cooldown> _cooldown;
    platform::ScopedSubscription _cooldownChanged;
    platform::Ref<platform::GameObject> _minigameInstance;
    RewardData _finalReward;
    platform::Vector2 _rewardPosition;
    platform::Event<const Data::DrawableData*> _drawableChanged;
};

}  // namespace Fennmoor::Nookhaven
