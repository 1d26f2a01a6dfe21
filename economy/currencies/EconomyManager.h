#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "core/save/VariableByAddress.h"
#include "core/patterns/SceneSingleton.h"
#include "economy/currencies/EconomyMessages.h"
#include "economy/level/ProgressionData.h"
#include "economy/products/CurrencyType.h"
#include "economy/rewards/RewardData.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework {
class VariableBase;
}
namespace platform {
class Sprite;
}

namespace Fennmoor::Nookhaven {

class DailyRewardsManager;

class CatalogGroup;
class CharacterData;
class IUnlockable;
class ZonesGroup;

// The single owner of the player's money and standing: the three saved wallets (soft currency, hard
// currency, ad tickets), the reputation total (never saved: computed at start from what the player
// owns), the player level that follows it with its level rewards, and the availability of products
// that wait for a reputation threshold. A persistent scene singleton, created on first use when no
// scene holds one. Main thread only.
//
// Scene data: {"type": "EconomyManager", "_softCurrencyVar", "_hardCurrencyVar", "_adTicketVar" (GUID text
// or "Collection:Variable"), "_amountPrefab" (template path), "_tipsCounterName", "_progressionData":
// {"_progression": [thresholds], "_autoUpgrade": true}, "_rewards": [{"_payouts": [...]}, ...],
// "_currencyIcons": [sprite paths], "_rushCostCurve": curve, "_zones": zones group path, "_guests": guest
// catalog group path, "_bellBoy": character path}.
class EconomyManager : public Framework::Utilities::Patterns::SceneSingleton<EconomyManager>,
                       public Patterns::EventBus::IEventPublisher {
public:
    using Listener = std::function<void(double)>;

    // Addresses of the wallet variables (GUID text or "Collection:Variable").
    std::string _softCurrencyVar = "Economy:SoftCurrency";
    std::string _hardCurrencyVar = "Economy:HardCurrency";
    std::string _adTicketVar = "Economy:AdTicket";
    std::string _tipsCounterName = "ReceptionCounter";

    // ---- amounts and their events; each raise passes the new amount ----
    double SoftCurrency();
    double HardCurrency();
    double AdTicket();
    // -1 until reputation has been computed at start.
    double Reputation() const { return _reputationLoaded ? _reputation : -1; }
    bool ReputationLoaded() const { return _reputationLoaded; }

    // Subscribing calls the listener at once with the current amount.
    platform::EventHandle SubscribeSoftCurrencyChanged(Listener listener);
    platform::EventHandle SubscribeHardCurrencyChanged(Listener listener);
    platform::EventHandle SubscribeAdTicketChanged(Listener listener);
    // Calls the listener at once only when reputation is loaded.
    platform::EventHandle SubscribeReputationChanged(Listener listener);
    platform::Event<double> SoftCurrencyChanged;
    platform::Event<double> HardCurrencyChanged;
    platform::Event<double> AdTicketChanged;
    platform::Event<double> ReputationChanged;
    // Raised after the wallet's own event; no call on subscribe.
    platform::Event<double> CurrencyChanged;

    Gameplay::ProgressionData& Progression() { return _progressionData; }
    const std::vector<RewardData>& Rewards() const { return _rewards; }
    std::vector<RewardData>& Rewards() { return _rewards; }

    // ---- money ----
    // Adds the amount rounded half to even; negative amounts subtract. A reputation gain before the
    // start-up sum waits for it. Kinds without an amount log "Type not supported".
    void AddCurrency(double amount, CurrencyType currencyType);
    void SubstractCurrency(double amount, CurrencyType currencyType) { AddCurrency(-amount, currencyType); }
    // Soft, hard, ad tickets and reputation: amount <= held. StaffCost: hard currency covers the staff
    // team's current cost, whatever the amount. Every other kind: false.
    bool HasEnoughCurrency(double amount, CurrencyType currencyType);
    // Amount minus held (negative when more is held); 0 for kinds without an amount.
    double GetMissingAmount(double amount, CurrencyType currencyType);
    // Pays when the funds suffice and plays the spend sound; publishes PurchaseFailed when they do not.
    // A kind without an amount is refused ("Type not supported").
    bool SpendCurrency(double amount, CurrencyType currencyType);
    // Shows the amount where it was collected (when asked), flies one particle to the currency's
    // counter and adds the amount when it lands, with the arrival sound.
    void AddCurrencyFromParticles(double amount, platform::Vector3 position, CurrencyType currencyType, bool displayText);

    // ---- derived figures ----
    // The hard-currency cost of rushing a cooldown with that many seconds left, rounded half to even.
    double CalculateRushCost(double remainingTime) const;
    // The icons of soft currency, hard currency, reputation and ad tickets; null, logged, for any other
    // kind or a missing icon.
    platform::Sprite* GetCurrencyIcon(CurrencyType currency) const;

    // ---- level rewards ----
    // The reward for reaching a level: entry level - 1, clamped to the list; null, logged, when the
    // list is empty.
    const RewardData* GetRewardByLevel(int level) const;
    const RewardData* GetCurrentLevelReward() const { return GetRewardByLevel(_progressionData.CurrentLevel()); }
    // Grants again the non-consumable parts of the rewards of every level reached (from level 1 up to the
    // current one), so an unlock a level promised is never missing; currency is not paid again.
    void ApplyUnappliedRewards();

    // ---- the inn's products ----
    ZonesGroup* Zones() const { return _zones.Get(); }
    void SetZones(ZonesGroup* zones);
    CatalogGroup* Guests() const { return _guests.Get(); }
    void SetGuests(CatalogGroup* guests);
    // The soft currency added to every guest's payment: over the unlocked zones, every unlocked skin of
    // each furniture slot that shows a skin.
    double CurrentExtraIncome();
    void TestCurrentExtraIncome();

    // ---- availability ----
    // Discovers or locks again every product waiting for reputation after it moved from previousAmount:
    // each zone with its skins (locked slots included), recipes and workers, then the guests that need
    // some reputation.
    void UpdateStatusAvailability(double previousAmount);
    // Not locked: locked again when current < needed. Locked: discovered when previous < needed <= current.
    static void SetUnlockableDiscovered(IUnlockable& unlockable, double previousAmount, double currentAmount);

    // ---- the hotel's staff cost, which StaffCost prices compare with hard currency ----
    static void SetStaffCostSource(std::function<double()> source);

    // ---- tips income, which dynamic reward payouts follow ----
    // The tips per minute of the counter named _tipsCounterName, rounded half to even; 0 while no tips
    // source is installed.
    static double TipsPerMinute();
    // The unrounded tips per minute of the counter with that id; 0 while no tips source is installed.
    static double TipsPerMinuteOf(const std::string& counterId);
    // Installed by the tips calculators: the unrounded tips per minute of the counter with that id.
    static void SetTipsPerMinuteSource(std::function<double(const std::string& counterId)> source);

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    Brackenfold::VuvodFramework::VariableBase* Wallet(CurrencyType type);
    platform::Event<double>* WalletEvent(CurrencyType type);
    std::optional<double> Held(CurrencyType type);
    void SetWallet(CurrencyType type, double value);
    // A wallet stored below zero is logged and set to 0, the save as loaded kept aside first.
    void ClampStoredWallets();
    void SetReputation(double value);
    enum class ProductKind { Zone, Product, Guest };
    // Every product whose availability follows reputation, in the order of an availability update.
    void ForEachReputationProduct(const std::function<void(IUnlockable&, ProductKind)>& visit);
    // The reputation of everything owned, summed at start: owned skins of owned slots and owned recipes,
    // over every zone.
    double SumReputation();
    // The availability at start from the summed reputation.
    void SetStartAvailability(double reputation);

    // The wallet variables as last found, by currency (soft, hard, ad ticket).
    Brackenfold::VuvodFramework::VariableByAddress _wallets[3];
    platform::Ref<platform::GameObjectTemplate> _amountPrefab;
    Gameplay::ProgressionData _progressionData;
    std::vector<RewardData> _rewards;
    std::vector<platform::Ref<platform::Sprite>> _currencyIcons;
    platform::AnimationCurve _rushCostCurve;
    platform::Ref<ZonesGroup> _zones;
    platform::Ref<CatalogGroup> _guests;
    // Read for the daily-reward check at start, which joins it with the daily rewards.
    platform::Ref<CharacterData> _bellBoy;
    platform::Ref<DailyRewardsManager> _dailyRewards;

    double _reputation = 0;
    bool _reputationLoaded = false;
    // Reputation added before the start-up sum, applied right after it.
    double _pendingReputation = 0;
};

}  // namespace Fennmoor::Nookhaven
