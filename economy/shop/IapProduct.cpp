/*
 * Decides whether a shop product is on offer and carries out its claim. Availability combines the
 * unlock state, ownership of the rewarded content, a cooldown, and a window that runs either from
 * a saved first read or from a dated event. The dates live in save variables found by guid, and
 * reading them can write: a first read starts the cooldown or the window, and a later one may
 * restart an expired window. PreInitialize links the rewarded characters and bundle to the product
 * and listens for the bundle's completion, which pays the reward if the bundle is completed by
 * other means than a claim.
 */
#include "economy/shop/IapProduct.h"

#include <exception>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "core/time/NTimeManager.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/characters/CharacterData.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/shop/BundleUnlocked.h"
#include "economy/shop/DatedEvent.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Preferences.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"
#include "shell/popups/AnalyticsSink.h"

namespace Fennmoor::Nookhaven {

using Brackenfold::TimeManager::NTimeManager;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_ASSET(IapProduct);

namespace {
const char* CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::SoftCurrency: return "SoftCurrency";
        case CurrencyType::HardCurrency: return "HardCurrency";
        case CurrencyType::Reputation: return "Reputation";
        case CurrencyType::DailyReward: return "DailyReward";
        case CurrencyType::Roulette: return "Roulette";
        case CurrencyType::AdTicket: return "AdTicket";
        case CurrencyType::IAP: return "IAP";
        case CurrencyType::Free: return "Free";
        case CurrencyType::None: return "None";
        case CurrencyType::StaffCost: return "StaffCost";
    }
    // Reached only by a value outside the enum, for instance a number from content that matches no
    // enumerator.
    return "None";
}
}  // namespace

const char* TemporalTypeName(TemporalType type) {
    switch (type) {
        case TemporalType::None: return "None";
        case TemporalType::Expirable: return "Expirable";
        case TemporalType::DatedEvent: return "DatedEvent";
    }
    return "None";
}

const char* ProductIdentifier(IAP_Product product) {
    switch (product) {
        case IAP_Product::None: return "None";
        case IAP_Product::gemspack1: return "gemspack1";
        case IAP_Product::gemspack2: return "gemspack2";
        case IAP_Product::gemspack3: return "gemspack3";
        case IAP_Product::coinspack1: return "coinspack1";
        case IAP_Product::coinspack2: return "coinspack2";
        case IAP_Product::coinspack3: return "coinspack3";
    }
    return "None";
}

// ---- unlock state ----

Data::UnlockData& IapProduct::UnlockData() {
    // A shared unlockable, when set, owns the state, so products that refer to the same one lock
    // and unlock together. Otherwise the product creates its own on first use, starting as
    // available.
    if (IUnlockable* shared = _unlockableReference.Get()) return shared->UnlockData();
    if (!_unlockData) {
        _unlockData.emplace();
        _unlockData->SetStatus(Data::AvailableStatus::Available);
    }
    return *_unlockData;
}

void IapProduct::SetUnlockData(const Data::UnlockData& value) {
    // Writes follow the same choice as reads, so a value set here is the one UnlockData returns
    // next.
    if (IUnlockable* shared = _unlockableReference.Get()) shared->SetUnlockData(value);
    else _unlockData = value;
}

// ---- availability ----

bool IapProduct::IsInsideWindow() {
    const platform::DateTime now = NTimeManager::CurrentTime();
    // The start is read after now and may itself be written by that read with a slightly later
    // time. The extra second keeps a window that opens at this very call from counting as still
    // ahead. The end has no such margin.
    return now.AddSeconds(1) >= GetTimedProductStartingDate() && now <= GetTimedProductExpirationDate();
}

bool IapProduct::IsAvailable() {
    // An unlocked state takes the product off sale before its type, window or cooldown is looked
    // at.
    if (UnlockData().IsUnlocked()) return false;
    if (_productType == ProductType::NonConsumable) {
        if (_temporalType == TemporalType::None) return !IsPurchased();
        // The window is asked first, so looking at an expirable product starts its clock even if
        // it turns out to be owned.
        return IsInsideWindow() && !IsPurchased();
    }
    // For consumables a cooldown replaces the window check: the temporal type is not consulted
    // here. Exactly zero seconds left counts as ready.
    if (_hasPurchaseCooldown) return RemainingCooldown().TotalSeconds() <= 0;
    return _temporalType == TemporalType::None || IsInsideWindow();
}

// Ownership is derived from the rewarded content, not from the saved purchase flag. Each character
// set must be unlocked, and a bundle, if there is one, then has the final word. A reward with
// neither characters nor a bundle, such as plain currency, never counts as purchased.
bool IapProduct::IsPurchased() {
    if (_productType == ProductType::Consumable) return false;
    const RewardData& reward = Reward();
    CharacterData* characters[] = {reward.NormalGuest(), reward.SpecialGuest(), reward.UnlockedManager()};
    bool anySet = false;
    for (CharacterData* character : characters) {
        if (!character) continue;
        anySet = true;
        if (!character->UnlockData().IsUnlocked()) return false;
    }
    if (FurnitureSkinBundle* bundle = RewardBundle()) return bundle->IsPurchased();
    return anySet;
}

// ---- saved dates ----

VariableBase* IapProduct::DateVariable(const std::string& guid, bool& reported, const char* what) {
    // An empty guid means the product keeps no such date and is passed over silently. A guid that
    // names no variable is logged, but once per flag, because availability may be asked often.
    if (guid.empty()) return nullptr;
    VariableBase* variable = SaveManager::GetPersistentVariableBase(guid);
    if (!variable && !reported) {
        reported = true;
        platform::Log::Error("[IapProduct] The " + std::string(what) + " variable \"" + guid + "\" of " + Name() +
                             " is not defined; its date reads as the minimum and is not saved.");
    }
    return variable;
}

namespace {
// A value that does not read as a date counts as never written.
platform::DateTime ReadDateValue(VariableBase& variable, const std::string& owner) {
    try {
        return variable.GetValue<platform::DateTime>();
    } catch (const std::exception& e) {
        platform::Log::Error("[IapProduct] The saved date of " + owner + " does not read as a date (" + e.what() +
                             "); it counts as never written.");
        // The minimum date is also the mark for a value never written, so callers start the
        // cooldown or window afresh and overwrite the unreadable value.
        return platform::DateTime::MinValue();
    }
}
}  // namespace

platform::DateTime IapProduct::LastClaimedDate() {
    VariableBase* variable = DateVariable(_lastClaimedDateVar, _reportedLastClaimed, "last claimed date");
    if (!variable) return platform::DateTime::MinValue();
    platform::DateTime last = ReadDateValue(*variable, Name());
    // The date is set back so that the usual sum gives the initial wait. With a cooldown of 3600
    // and an initial one of 60, it becomes now minus 3540, and adding 3600 ends it 60 seconds from
    // now. It is saved at once, since otherwise each read would push the end further away.
    if (last == platform::DateTime::MinValue()) {
        // Never claimed: the first cooldown ends the initial cooldown after this first read.
        last = NTimeManager::CurrentTime().AddSeconds(static_cast<double>(_initialCooldown) - _cooldownSeconds);
        variable->SetValue(last);
    }
    return last;
}

void IapProduct::SetLastClaimedDate(platform::DateTime value) {
    if (VariableBase* variable = DateVariable(_lastClaimedDateVar, _reportedLastClaimed, "last claimed date"))
        variable->SetValue(value);
}

platform::TimeSpan IapProduct::RemainingCooldown() {
    // Positive while waiting, zero or negative when ready. Without a variable the last claim is
    // the minimum date, so the cooldown reads as long over.
    return LastClaimedDate().AddSeconds(_cooldownSeconds) - NTimeManager::CurrentTime();
}

platform::DateTime IapProduct::FirstTimeLoaded() {
    VariableBase* variable = DateVariable(_firstTimeLoaded, _reportedFirstTimeLoaded, "window start");
    if (!variable) return platform::DateTime::MinValue();
    const platform::DateTime now = NTimeManager::CurrentTime();
    const platform::DateTime start = ReadDateValue(*variable, Name());
    // The window opens when the product is first looked at, not when it was authored or installed.
    if (start == platform::DateTime::MinValue()) {
        variable->SetValue(now);
        return now;
    }
    // Owned products keep their old window. A consumable never counts as purchased, so its window
    // can go on repeating.
    if (_repeatWhenExpires && !IsPurchased()) {
        const platform::DateTime end = start.AddSeconds(static_cast<double>(_expiresInSeconds));
        // With a window of 100 seconds and an interval of 50, a read 120 seconds after the start
        // still returns the old start, while one at 150 or later opens a new window. The new one
        // begins at the time of that read, so time spent away is not counted against it.
        if (now > end && (now - end).TotalSeconds() >= static_cast<double>(_repeatExpiredIntervalSeconds)) {
            variable->SetValue(now);
            return now;
        }
    }
    return start;
}

void IapProduct::SetFirstTimeLoaded(platform::DateTime value) {
    if (VariableBase* variable = DateVariable(_firstTimeLoaded, _reportedFirstTimeLoaded, "window start"))
        variable->SetValue(value);
}

// ---- windows ----

namespace {
// A dated offer without its event is never inside a window.
DatedEvent* EventOf(DatedEvent* event, bool& reported, const std::string& owner) {
    if (!event && !reported) {
        reported = true;
        platform::Log::Error("[IapProduct] " + owner + " is a dated offer without a dated event; it is never on offer.");
    }
    return event;
}
}  // namespace

platform::DateTime IapProduct::GetTimedProductStartingDate() {
    switch (_temporalType) {
        case TemporalType::Expirable: return FirstTimeLoaded();
        case TemporalType::DatedEvent:
            if (DatedEvent* event = EventOf(_datedEvent.Get(), _reportedNoEvent, Name())) return event->StartingDate();
            // A start at the maximum and an end at the minimum can contain no date, which keeps an
            // offer without an event out of every window.
            return platform::DateTime::MaxValue();
        case TemporalType::None: break;
    }
    // A product without a temporal type gets the minimum for both ends, so IsInsideWindow would
    // say no; IsAvailable therefore tests for None before asking.
    return platform::DateTime::MinValue();
}

platform::DateTime IapProduct::GetTimedProductExpirationDate() {
    switch (_temporalType) {
        // FirstTimeLoaded may restart the window during this call, in which case the end belongs
        // to the new window.
        case TemporalType::Expirable: return FirstTimeLoaded().AddSeconds(static_cast<double>(_expiresInSeconds));
        case TemporalType::DatedEvent:
            if (DatedEvent* event = EventOf(_datedEvent.Get(), _reportedNoEvent, Name())) return event->EndingDate();
            return platform::DateTime::MinValue();
        case TemporalType::None: break;
    }
    return platform::DateTime::MinValue();
}

platform::TimeSpan IapProduct::GetTimedProductRemainingTime() {
    switch (_temporalType) {
        // Negative once the window has ended and is not yet due to repeat.
        case TemporalType::Expirable: return GetTimedProductExpirationDate() - NTimeManager::CurrentTime();
        case TemporalType::DatedEvent:
            if (DatedEvent* event = EventOf(_datedEvent.Get(), _reportedNoEvent, Name())) return event->GetRemainingTime();
            return platform::TimeSpan();
        case TemporalType::None: break;
    }
    return platform::TimeSpan();
}

// ---- claiming ----

void IapProduct::Claim(platform::Vector2 position, bool /*forceClaim*/) {
    // The subscription does not come back after the claim by itself; only another PreInitialize
    // listens to the bundle again.
    FurnitureSkinBundle* bundle = RewardBundle();
    // Dropped at the claim: completing the bundle by this claim must not pay the product a second time.
    if (bundle) _bundleCompleted.Reset();
    RewardsManager::Instance()->ClaimReward(Reward(), position, true, 1);
    // Starts the cooldown from this claim. For a product without a date variable the call does
    // nothing.
    SetLastClaimedDate(NTimeManager::CurrentTime());
    // Published after the reward has been claimed, and only for products that carry a bundle.
    if (bundle)
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::Gameplay::BundleUnlocked(bundle));
    ProductClaimed.Raise();
    Brackenfold::CentrilizedManager::AnalyticsSink::SendEvent(
        "ShopProductPurchased", {{"ProductId", Name()},
                                 {"TemporalType", std::string(TemporalTypeName(_temporalType))},
                                 {"CostType", std::string(CurrencyTypeName(_purchaseData.CurrencyType()))},
                                 {"UserDay", ProgressionServices::CurrentDay()},
                                 {"UserSession", ProgressionServices::CurrentSession()}});
    // Saved only where the product keeps its purchase status; IsPurchased does not depend on it.
    SetAlreadyPurchased(true);
}

void IapProduct::OnSkinBundleFullyPurchased() {
    // Dropped once paid (once per run): a bundle raises its completion after every unlock change that
    // leaves it complete.
    _bundleCompleted.Reset();
    // Pays from the zero position and raises ProductClaimed like a claim, but writes no claim
    // date, sends no analytics and leaves the purchase flag alone.
    RewardsManager::Instance()->ClaimReward(Reward(), platform::Vector2{}, true, 1);
    ProductClaimed.Raise();
}

// Hands over the same reward with the third argument false where a claim passes true, and touches
// neither dates, flags nor ProductClaimed.
void IapProduct::ApplyUnappliedRewards() { RewardsManager::Instance()->ClaimReward(Reward(), platform::Vector2{}, false, 1); }

void IapProduct::TestAvailability() { platform::Log::Error(std::string("Is available ") + (IsAvailable() ? "True" : "False")); }

void IapProduct::PreInitialize(platform::Object* owner) {
    // The key is tested first so that a product never saved keeps its default instead of being set
    // to unseen. Restoring goes through the setter, which writes the value back and raises
    // SeenStatusChanged.
    if (_saveSeenStatus && platform::Preferences::HasKey(SaveStatusName()))
        SetAlreadySeen(platform::Preferences::GetInt(SaveStatusName()) == 1);
    SetOwner(owner);
    const RewardData& reward = Reward();
    CharacterData* characters[] = {reward.NormalGuest(), reward.SpecialGuest(), reward.UnlockedManager()};
    for (CharacterData* character : characters)
        if (character) character->SetBundle(this);
    if (FurnitureSkinBundle* bundle = RewardBundle()) {
        bundle->SetBundle(this);
        bundle->Initialize(this);
        // A second preparation (the shop's scene loaded again) replaces the first: it listens once, not twice.
        _bundleCompleted = bundle->BundleCompleted.Subscribe([this] { OnSkinBundleFullyPurchased(); });
    }
}

// ---- flags ----

void IapProduct::SetAlreadySeen(bool value) {
    // The field is set before the event is raised, so handlers read the new value. The event is
    // raised even when the value has not changed.
    _alreadySeen = value;
    if (_saveSeenStatus) platform::Preferences::SetInt(SaveStatusName(), value ? 1 : 0);
    SeenStatusChanged.Raise();
}

// Reads the preference even if this product does not save its status; a missing key counts as not
// purchased.
bool IapProduct::AlreadyPurchased() const { return platform::Preferences::GetInt(PurchaseStatusName(), 0) == 1; }

void IapProduct::SetAlreadyPurchased(bool value) {
    if (_savePurchaseStatus) platform::Preferences::SetInt(PurchaseStatusName(), value ? 1 : 0);
}

void IapProduct::Read(const platform::AssetReader& r) {
    r.Read("_productType", _productType);
    r.Read("_temporalType", _temporalType);
    r.Read("_product", _product);
    r.ReadRecord("_nameData", [this](const platform::AssetReader& n) { _nameData.Read(n); });
    r.ReadRecord("_purchaseData", [this](const platform::AssetReader& p) { _purchaseData.Read(p); });
    r.ReadInterface("_unlockableReference", _unlockableReference);
    r.Read("_adType", _adType);
    r.ReadRecord("_rewardableData", [this](const platform::AssetReader& d) { _rewardableData.Read(d); });
    platform::ReadColor(r, "_backgroundColor", _backgroundColor);
    platform::ReadSprite(r, "_productIcon", _productIcon);
    platform::ReadSprite(r, "_bannerBackground", _bannerBackground);
    r.Read("_hasPurchaseCooldown", _hasPurchaseCooldown);
    r.Read("_cooldownSeconds", _cooldownSeconds);
    r.Read("_initialCooldown", _initialCooldown);
    // Only the guid is kept here; the variable is looked up on each use. Left empty, a product
    // with a cooldown is ready at any time, since its last claim reads as the minimum date.
    r.Read("_lastClaimedDateVar", _lastClaimedDateVar);
    r.Read("_repeatWhenExpires", _repeatWhenExpires);
    r.Read("_repeatExpiredIntervalSeconds", _repeatExpiredIntervalSeconds);
    r.Read("_expiresInSeconds", _expiresInSeconds);
    r.Read("_firstTimeLoaded", _firstTimeLoaded);
    r.ReadAsset("_datedEvent", _datedEvent);
    r.Read("_alwaysNotifyTab", _alwaysNotifyTab);
    r.Read("_alwaysNotifyHome", _alwaysNotifyHome);
    r.Read("_saveSeenStatus", _saveSeenStatus);
    r.Read("_savePurchaseStatus", _savePurchaseStatus);
}

}  // namespace Fennmoor::Nookhaven
