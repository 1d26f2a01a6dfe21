/*
 * Runs a shop screen with a rotating weekly deal and the store buttons that sell single items. The
 * deal index, the time of its next change and the badge flag live in saved preferences and named
 * dates, so the screen object itself holds no deal state. While the countdown label is visible,
 * each FixedUpdate asks for the remaining time, and that query also performs a change that has
 * come due. A store button works separately: a tap starts a purchase, the answer is brought to the
 * main thread, checked against the item sold, and passed on through OnSuccess or OnFail.
 */
#include "screens/shop/StoreUI.h"

#include "core/time/DateEvents.h"
#include "core/time/NTimeManager.h"
#include "economy/shop/IapShopManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/Random.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localization.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/view/Extensions.h"

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::TimeManager::DateEvents;
using Brackenfold::TimeManager::NTimeManager;
using Fennmoor::Nookhaven::IapShopManager;
using platform::DateTime;
using platform::Preferences;
using platform::sdk::InAppStore;
using platform::sdk::StoreProduct;

NH_REGISTER_COMPONENT(StoreUI);
NH_REGISTER_COMPONENT(IAP_EditorHelper);
NH_REGISTER_COMPONENT(IAPCustomTag_EditorHelper);
NH_STATIC_INIT([] {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("StoreUI", "SetDeal", &StoreUI::SetDeal);
    R::RegisterMethod("StoreUI", "UpdatePage", &StoreUI::UpdatePage);
    R::RegisterMethod("StoreUI", "TriggerCoinsToGemsReward", &StoreUI::TriggerCoinsToGemsReward);
    R::RegisterMethod("StoreUI", "TriggerGemsReward", &StoreUI::TriggerGemsReward);
    R::RegisterMethod("StoreUI", "TriggerCoinsReward", &StoreUI::TriggerCoinsReward);
    R::RegisterMethod("StoreUI", "AddSingleCoin", &StoreUI::AddSingleCoin);
    R::RegisterMethod("StoreUI", "AddSingleReward", &StoreUI::AddSingleReward);
    R::RegisterMethod("IAP_EditorHelper", "OnTapButton", &IAP_EditorHelper::OnTapButton);
});

namespace {
constexpr int kDeals = 3;
}

// ---- the weekly deal ----

DateTime StoreUI::ComingSunday(DateTime now) {
    // Counts from Sunday as 0, so the step is 1 to 7 days and the result lies after `now`. A
    // Wednesday (3) adds 4 days; a Sunday adds 7, even before 10:00.
    const int dayOfWeek = static_cast<int>(now.DayOfWeek());
    return now.Date().AddDays(7 - dayOfWeek).AddHours(10);
}

// Reading can also write: MinValue stands for a date not yet stored, and then the deal index, the
// badge and the date are all initialised here. Later calls return the stored date unchanged.
DateTime StoreUI::NextDealTime() {
    DateTime next = DateEvents::GetDate(DealTimeKey);
    if (next == DateTime::MinValue()) {
        Preferences::SetInt(DealKey, 0);
        Preferences::SetInt(BadgeKey, 1);
        next = ComingSunday(NTimeManager::CurrentTime());
        DateEvents::UpdateDatePair(DealTimeKey, next);
    }
    return next;
}

void StoreUI::SetNextDealTime(DateTime value) { DateEvents::UpdateDatePair(DealTimeKey, value); }

std::string StoreUI::TimeLeft() {
    const DateTime now = NTimeManager::CurrentTime();
    DateTime next = NextDealTime();
    // However many weeks were missed, one change is made, because the new date is counted from
    // `now` and not from the old date.
    if (now >= next) {
        const int current = Preferences::GetInt(DealKey, 0);
        // A draw of 4 or 5 is a shift of 1 or 2 places modulo 3, so the deal never repeats: from
        // deal 2, 6 % 3 gives 0 and 7 % 3 gives 1.
        Preferences::SetInt(DealKey, (current + platform::Random::Range(4, 6)) % kDeals);
        Preferences::SetInt(BadgeKey, 1);
        next = ComingSunday(now);
        SetNextDealTime(next);
        // SetDeal reads the index back from the preferences, so it has to follow the write of
        // DealKey.
        SetDeal();
    }
    return Extensions::DisplayTimeStandard(next - now);
}

void StoreUI::SetDeal() {
    // Exactly one of the first kDeals objects ends up active; a stored index outside 0 to 2 would
    // hide them all.
    const int deal = Preferences::GetInt(DealKey, 0);
    for (size_t i = 0; i < specialDeals.size() && i < kDeals; ++i)
        if (specialDeals[i]) specialDeals[i]->SetActive(static_cast<int>(i) == deal);
}

void StoreUI::UpdatePage(int page) {
    // The sign is tested before the cast to size_t, which would turn a negative page into a huge
    // index.
    if (page < 0 || page >= static_cast<int>(PageCircles.size()) || !PageCircles[static_cast<size_t>(page)] || !PageSelector) return;
    PageSelector->SetPosition(PageCircles[static_cast<size_t>(page)]->position());
}

void StoreUI::PurchaseCompleted(Fennmoor::Nookhaven::IapProduct*) {
    // A purchase made while the screen is inactive leaves the key unset, so a later one can still
    // be reported as the first.
    if (!gameObject()->activeInHierarchy() || Preferences::HasKey(FirstPurchaseKey)) return;
    Preferences::SetInt(FirstPurchaseKey, 1);
    const DateTime firstLogin = DateEvents::GetDate(FirstLoginKey);
    int days = 0;
    if (firstLogin == DateTime::MinValue())
        platform::Log::Warning("[StoreUI] The first login was never recorded; the first purchase reports 0 days after it.");
    else
        days = (NTimeManager::CurrentTime() - firstLogin).Days();
    AnalyticsSink::SendEvent("FirstPurchase", AnalyticsSink::Data{{"DaysAfterFirstLogin", days}, {"Type", std::string("Normal")}, {"Index", 1}});
}

void StoreUI::OnEnable() { SetDeal(); }

void StoreUI::FixedUpdate() {
    // The label's visibility gates more than the text: TimeLeft also switches the deal, so a due
    // change waits until the countdown is shown.
    if (StoreWindow && StoreWindow->activeInHierarchy() && TimeLeftLabel && TimeLeftLabel->gameObject()->activeInHierarchy())
        TimeLeftLabel->SetText(TimeLeft());
}

void StoreUI::Deserialize(platform::SceneReader& r) {
    r.ReadRef("GoldLabel", GoldLabel);
    r.ReadRef("GemLabel", GemLabel);
    r.ReadRef("StoreWindow", StoreWindow);
    r.ReadRef("PageSelector", PageSelector);
    r.ReadRefs("PageCircles", PageCircles);
    r.ReadRefs("specialDeals", specialDeals);
    r.ReadRefs("dealButtons", dealButtons);
    r.Read("justBoughtSubscription", justBoughtSubscription);
    r.ReadRef("TimeLeftLabel", TimeLeftLabel);
    r.ReadRef("specialDealPopUp", specialDealPopUp);
    r.ReadRef("specialDealNotification", specialDealNotification);
}

// ---- store price buttons ----

void IAP_EditorHelper::Awake() {
    if (!_button) _button = GetComponent<platform::Button>();
    if (_button) Listen(_button->onClick(), [this] { OnTapButton(); });
}

void IAP_EditorHelper::OnEnable() {
    SetPrice();
    // The price set above is empty while the store is not initialised, so it is set again once the
    // store reports ready.
    if (IapShopManager::IsInstanceAvailable()) ListenWhileEnabled(IapShopManager::Instance()->StoreBecameReady, [this] { OnVuvodStoreManagerReady(); });
}

std::string IAP_EditorHelper::StorePrice() const {
    if (!InAppStore::Get().IsInitialized()) return {};
    const auto record = InAppStore::Get().Product(Fennmoor::Nookhaven::ProductIdentifier(product));
    return record ? record->localizedPrice : std::string();
}

void IAP_EditorHelper::SetPrice() {
    if (costIAP) costIAP->SetText(StorePrice());
}

void IAPCustomTag_EditorHelper::SetPrice() {
    // Before the store is ready the localized text still appears, with an empty string in the
    // price's place.
    if (costIAP) costIAP->SetText(Lexmere::Localization::GetFormat(localizationKey, {StorePrice()}));
}

void IAP_EditorHelper::OnTapButton() {
    const std::string id = Fennmoor::Nookhaven::ProductIdentifier(product);
    // The callbacks hold this reference and not `this`, since the button may be destroyed before
    // the store answers.
    platform::Ref<IAP_EditorHelper> self(this);
    // The store may answer on another thread: the answer is handed to the main thread.
    auto onMain = [self](bool success, StoreProduct record, std::string failure) {
        // The record and failure text are captured by value, because a posted call runs after the
        // store's callback has returned.
        auto deliver = [self, success, record = std::move(record), failure = std::move(failure)] {
            // Tested at delivery, not when the answer arrives, so a button destroyed while the
            // call was queued is also covered.
            if (!self) return;
            if (success) self->OnPurchaseSuccess(record, failure);
            else self->OnPurchaseError(record, failure);
        };
        // On the main thread the result is delivered at once, so OnSuccess or OnFail can fire
        // before the store's callback returns.
        if (platform::MainThread::IsMainThread()) deliver();
        else platform::MainThread::Post(std::move(deliver));
    };
    InAppStore::Get().PurchaseProduct(
        id, [onMain](const StoreProduct& record) { onMain(true, record, ""); },
        [onMain](const StoreProduct& record, const std::string& description) { onMain(false, record, description); });
}

void IAP_EditorHelper::OnPurchaseSuccess(const StoreProduct& p, const std::string& failure) {
    const std::string asked = Fennmoor::Nookhaven::ProductIdentifier(product);
    if (p.definitionId != asked) {
        platform::Log::Error("[IAP_EditorHelper] The store reported a purchase of \"" + p.definitionId + "\" for a button that sells \"" +
                             asked + "\"; it counts as failed.");
        // The failure text is empty on the success path, so OnPurchaseError adds no second log
        // line. OnFail receives the id the store reported, not the one asked for.
        OnPurchaseError(p, failure);
        return;
    }
    OnSuccess.Invoke(p.definitionId);
}

void IAP_EditorHelper::OnPurchaseError(const StoreProduct& p, const std::string& failure) {
    if (!failure.empty()) platform::Log::Warning("[IAP_EditorHelper] The purchase of " + p.definitionId + " failed: " + failure);
    OnFail.Invoke(p.definitionId);
}

void IAP_EditorHelper::Deserialize(platform::SceneReader& r) {
    r.ReadRef("costIAP", costIAP);
    r.Read("product", product);
    r.ReadEvent("OnSuccess", OnSuccess);
    r.ReadEvent("OnFail", OnFail);
    r.ReadRef("_button", _button);
}

void IAPCustomTag_EditorHelper::Deserialize(platform::SceneReader& r) {
    // The base reads the fields shared by both button types; without this call the price label,
    // product and events would stay unset.
    IAP_EditorHelper::Deserialize(r);
    r.Read("localizationKey", localizationKey);
}
