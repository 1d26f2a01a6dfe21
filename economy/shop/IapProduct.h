#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/TimeSpan.h"

namespace platform {
class Sprite;
}
namespace Brackenfold::VuvodFramework {
class VariableBase;
}

namespace Fennmoor::Nookhaven {

class DatedEvent;
class FurnitureSkinBundle;
namespace AdsControllerBridge {
enum class AdType : int32_t;
}

// Whether a product can be claimed again.
enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1 };
// How an offer is limited in time.
enum class TemporalType : int32_t { None = 0, Expirable = 1, DatedEvent = 2 };
// The store's product identifiers.
enum class IAP_Product : int32_t {
    None = 0,
    gemspack1 = 1,
    gemspack2 = 2,
    gemspack3 = 3,
    coinspack1 = 4,
    coinspack2 = 5,
    coinspack3 = 6,
};

const char* TemporalTypeName(TemporalType type);
// The store's identifier text ("gemspack1"); "None" for none.
const char* ProductIdentifier(IAP_Product product);

// A shop offer: its price, the reward it grants, when it may be offered and what the player has seen of
// it. An offer is permanent, limited to a window that opens the first time anything looks at it (and may
// open again some time after it expired), limited to a yearly dated window, or claimable again after a
// cooldown. The shop screens take the payment and then call Claim.
//
// Saved: the start of an expirable window and the last claim (date-time variables named by GUID); the
// seen and purchased flags (stored preferences "<asset name>SeenStatus" and "<asset name>AlreadyPurchased",
// 1 or 0). The unlock state is the referenced product's, or this offer's own in memory only.
//
// Content: {"type": "IapProduct", "_productType", "_temporalType", "_product" (0 none, 1..3 gemspack1..3,
// 4..6 coinspack1..3), "_nameData", "_purchaseData", "_unlockableReference": unlockable path, "_adType",
// "_rewardableData": {"_rewardData": {...}}, "_backgroundColor", "_productIcon", "_bannerBackground",
// "_hasPurchaseCooldown", "_cooldownSeconds", "_initialCooldown", "_lastClaimedDateVar": GUID,
// "_repeatWhenExpires", "_repeatExpiredIntervalSeconds", "_expiresInSeconds", "_firstTimeLoaded": GUID,
// "_datedEvent": dated event path, "_alwaysNotifyTab", "_alwaysNotifyHome", "_saveSeenStatus",
// "_savePurchaseStatus"}.
class IapProduct : public platform::Asset,
                   public IPurchaseable,
                   public ICatalogable,
                   public IRewardable,
                   public INameable,
                   public IUnlockable,
                   public Patterns::EventBus::IEventPublisher {
public:
    platform::Event<> ProductClaimed;
    platform::Event<> SeenStatusChanged;

    ProductType Type() const { return _productType; }
    Nookhaven::TemporalType TempType() const { return _temporalType; }
    IAP_Product Product() const { return _product; }
    AdsControllerBridge::AdType AdType() const { return _adType; }
    DatedEvent* Event() const { return _datedEvent.Get(); }
    const platform::Color& BackgroundColor() const { return _backgroundColor; }
    platform::Sprite* ProductIcon() const { return _productIcon.Get(); }
    platform::Sprite* BannerBackground() const { return _bannerBackground.Get(); }
    bool HasPurchaseCooldown() const { return _hasPurchaseCooldown; }
    float CooldownSeconds() const { return _cooldownSeconds; }
    int64_t DurationInSeconds() const { return _expiresInSeconds; }
    bool AlwaysNotifyTab() const { return _alwaysNotifyTab; }
    bool AlwaysNotifyHome() const { return _alwaysNotifyHome; }

    // Whether the offer can be taken now, by the game clock. A timed offer opens one second before its
    // starting date and stays open through its expiration date.
    virtual bool IsAvailable();
    // Whether a non-consumable's reward is owned already: its guests and manager that are set are
    // unlocked, and its skin bundle, when set, is complete. One that unlocks nothing is never purchased.
    bool IsPurchased();

    platform::TimeSpan RemainingCooldown();
    // The game-clock time of the last claim. The first read of a never-written variable stamps it so that
    // the first cooldown ends the initial cooldown after that read.
    platform::DateTime LastClaimedDate();
    void SetLastClaimedDate(platform::DateTime value);
    // The start of the current window of an expirable offer: written at the first read, and again at the
    // first read long enough after the window ended when the offer repeats.
    platform::DateTime FirstTimeLoaded();
    void SetFirstTimeLoaded(platform::DateTime value);
    platform::DateTime GetTimedProductStartingDate();
    platform::DateTime GetTimedProductExpirationDate();
    platform::TimeSpan GetTimedProductRemainingTime();

    // Grants the product: pays its reward from `position` (payouts and unlockables), stamps the claim,
    // announces its bundle, raises ProductClaimed, reports the purchase and marks it purchased.
    void Claim(platform::Vector2 position, bool forceClaim);
    // Called by the shop manager at start: restores the seen flag, and links the reward's characters and
    // skin bundle to this product. The bundle's completion then pays this product's reward once.
    void PreInitialize(platform::Object* owner);
    // The reward's bundle was completed by other means: pays the reward once.
    void OnSkinBundleFullyPurchased();
    // Grants the reward's unlockables without the payouts.
    void ApplyUnappliedRewards();
    void TestAvailability();

    bool AlreadySeen() const { return _alreadySeen; }
    // Stores the flag (also in the stored preferences when the offer saves it) and raises SeenStatusChanged.
    void SetAlreadySeen(bool value);
    bool AlreadyPurchased() const;
    void SetAlreadyPurchased(bool value);
    std::string SaveStatusName() const { return Name() + "SeenStatus"; }
    std::string PurchaseStatusName() const { return Name() + "AlreadyPurchased"; }

    // ---- facets ----
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    Data::PurchaseData& PurchaseData() override { return _purchaseData; }
    void SetPurchaseData(const Data::PurchaseData& value) override { _purchaseData = value; }
    Data::RewardableData& RewardableData() override { return _rewardableData; }
    void SetRewardableData(const Data::RewardableData& value) override { _rewardableData = value; }
    // The referenced product's unlock record, or this offer's own (available, in memory only).
    Data::UnlockData& UnlockData() override;
    void SetUnlockData(const Data::UnlockData& value) override;
    void SetUnlocked() override { UnlockData().SetUnlocked(); }
    // An offer is a leaf of the shop's catalogs.
    std::vector<ICatalogable*> SubCatalog() override { return {}; }
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }

    void Read(const platform::AssetReader& reader) override;

private:
    bool IsInsideWindow();
    Nookhaven::RewardData& Reward() { return _rewardableData.RewardData(); }
    FurnitureSkinBundle* RewardBundle() { return Reward().SkinBundle(); }
    // The saved date-time variable named by `guid`; null (logged once per run) when it is not defined.
    Brackenfold::VuvodFramework::VariableBase* DateVariable(const std::string& guid, bool& reported, const char* what);

    ProductType _productType = ProductType::Consumable;
    Nookhaven::TemporalType _temporalType = Nookhaven::TemporalType::None;
    IAP_Product _product = IAP_Product::None;
    Data::NameData _nameData;
    Data::PurchaseData _purchaseData;
    platform::InterfaceRef<IUnlockable> _unlockableReference;
    std::optional<Data::UnlockData> _unlockData;
    AdsControllerBridge::AdType _adType{};
    Data::RewardableData _rewardableData;
    platform::Color _backgroundColor = platform::Color::white();
    platform::Ref<platform::Sprite> _productIcon;
    platform::Ref<platform::Sprite> _bannerBackground;
    bool _hasPurchaseCooldown = false;
    float _cooldownSeconds = 0;
    float _initialCooldown = 0;
    std::string _lastClaimedDateVar;
    bool _repeatWhenExpires = false;
    int64_t _repeatExpiredIntervalSeconds = 0;
    int64_t _expiresInSeconds = 0;
    std::string _firstTimeLoaded;
    platform::Ref<DatedEvent> _datedEvent;
    bool _alwaysNotifyTab = false;
    bool _alwaysNotifyHome = false;
    bool _saveSeenStatus = false;
    bool _savePurchaseStatus = false;

    platform::Ref<platform::Object> _owner;
    bool _alreadySeen = false;
    // Listening to the reward bundle's completion, from PreInitialize until the product pays.
    platform::ScopedSubscription _bundleCompleted;
    bool _reportedLastClaimed = false;
    bool _reportedFirstTimeLoaded = false;
    bool _reportedNoEvent = false;
};

}  // namespace Fennmoor::Nookhaven
