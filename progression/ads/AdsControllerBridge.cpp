#include "progression/ads/AdsControllerBridge.h"

#include <array>
#include <utility>

#include "platform/system/Log.h"
#include "progression/statistics/StatisticsController.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::AdsControllerBridge {
using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::PlacementReward;

namespace {
constexpr const char* kFailurePopup = "PopUps/AdNotAvailable PopUp";

// The one request waiting for its ad. The generation tells a result of this request from a late one of a
// request that a reset forgot.
Callback GeneralCallback;
bool pending = false;
unsigned generation = 0;
// The pending request is a rewarded video.
bool pendingVideo = false;
// A new request is ending the pending one: no popup, the player has moved on.
bool superseding = false;

// Runs the facade's result only while the request it was made for is still the pending one.
auto ForThisRequest(void (*step)(bool)) {
    return [step, mine = generation](bool completed) {
        if (mine == generation && pending) step(completed);
    };
}
// A pending video that has closed and only waits for its reward gives way to a new request: it ends as not
// completed. True when no request is pending any more.
bool EndAwaitedVideo() {
    auto* ads = ::Vuvod::Ads();
    if (!pendingVideo || !ads || !ads->IsAwaitingReward()) return false;
    superseding = true;
    ads->EndAwaitedReward();
    superseding = false;
    return !pending;
}
}  // namespace

const char* Name(AdType type) {
    static constexpr std::array<const char*, 26> names{
        "Megaphone",          "CollectedTipsLobby",    "CollectedTipsCafe",     "CryptoInvestment",
        "InfluencerProposal", "SeedMascot",            "SoftCurrencyDandelion", "HardCurrencyDandelion",
        "SoftCurrencyShop",   "HardCurrencyShop",      "AutoRoomService",       "AutoPickUp",
        "MakeItDouble",       "TheftInsurance",        "DailyRewardBonus",      "SpeedUpFishing",
        "GuestReview",        "SpeedUpFever",          "ImpostorMinigame",      "WaterAerobicsMinigame",
        "CookingMinigame",    "BetweenMinigames",      "ImpostorMinigameCooldown", "CookingMinigameCooldown",
        "WaterAerobicsMinigameCooldown", "Rewarded2"};
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "";
}

bool IsPending() { return pending; }

void ShowGeneralAd(Callback callback, AdType type, AdCategory category, bool bypass) {
    ShowGeneralAd(std::move(callback), Name(type), category, bypass);
}

void ShowGeneralAd(Callback callback, const std::string& placementName, AdCategory category, bool bypass) {
    if (pending && !EndAwaitedVideo()) {
        platform::Log::Warning("[AdsControllerBridge] An ad is already showing; the request for \"" + placementName +
                               "\" is answered false.");
        if (callback) callback(false);
        return;
    }
    GeneralCallback = std::move(callback);
    pending = true;
    ++generation;
    if (bypass) {
        OnGeneralAdFinished(true);
        return;
    }
    if (category == AdCategory::Interstitial)
        ShowInterstitialAd(placementName);
    else
        ShowRewardedAd(placementName);
}

void ShowInterstitialAd(const std::string& placementName) {
    platform::Log::Info("Playing interstitial");
    auto* ads = ::Vuvod::Ads();
    if (ads && ads->IsInterstitialAvaible()) {
        ads->ShowInterstitial(ForThisRequest(&OnInterstitialFinished), placementName);
        return;
    }
    ShowFailurePopup();
    pending = false;
    if (auto callback = std::exchange(GeneralCallback, nullptr)) callback(false);
}

void ShowRewardedAd(const std::string& placementName) {
    platform::Log::Info("Playing Rewarded");
    auto* ads = ::Vuvod::Ads();
    if (ads && ads->IsAdAvaible()) {
        auto finished = ForThisRequest(&OnGeneralAdFinished);
        pendingVideo = true;
        ads->ShowVideoAd([finished](const PlacementReward&, bool completed) { finished(completed); }, placementName);
        return;
    }
    ShowFailurePopup();
    pending = false;
    if (auto callback = std::exchange(GeneralCallback, nullptr)) callback(false);
}

void OnInterstitialFinished(bool completed) { OnGeneralAdFinished(completed); }

void OnGeneralAdFinished(bool completed) {
    if (completed) {
        auto* statistics = StatisticsController::Instance();
        statistics->ReportStatistic("WatchAds", 1);
        statistics->ReportPersistentStatistic("DailyAds", 1);
        statistics->ReportPersistentStatistic("AchievementAds", 1);
    } else if (!superseding) {
        ShowFailurePopup();
    }
    // The request ends before its callback runs, so the callback may ask for the next ad.
    pending = false;
    pendingVideo = false;
    if (auto callback = std::exchange(GeneralCallback, nullptr)) callback(completed);
}

void ShowFailurePopup() {
    auto* popups = ::Vuvod::PopUp();
    if (!popups) return;
    if (auto* popup = popups->GetPopup<ModalPopUpWithEvents>(kFailurePopup)) popups->PresentNavigationItem(popup);
}

void Reset() {
    GeneralCallback = nullptr;
    pending = false;
    pendingVideo = false;
    ++generation;
}

}  // namespace Fennmoor::Nookhaven::AdsControllerBridge
