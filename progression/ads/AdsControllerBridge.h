#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The game's one entry to rewarded and interstitial video ads, over the shell's ads facade
// (`Vuvod::Ads()`): it shows one, counts every completed ad in the statistics "WatchAds" (session),
// "DailyAds" and "AchievementAds" (saved), opens "PopUps/AdNotAvailable PopUp" when none could be shown or
// it was not completed, and calls the requester back with the result. Static; main thread only.
//
// Each request keeps its own callback: a request while an ad is showing is answered false at once (logged),
// so a result never goes to another requester. A video that has closed and only waits for its reward gives
// way instead: it ends as not completed (without the popup) and the new request goes ahead. A result that arrives after a new world started is dropped.
namespace Fennmoor::Nookhaven::AdsControllerBridge {

// Whether an ad is a rewarded video or an interstitial.
enum class AdCategory : int32_t { Rewarded = 0, Interstitial = 1 };

// The placements that ad buttons name; a request passes the member's name as the placement name.
enum class AdType : int32_t {
    Megaphone,
    CollectedTipsLobby,
    CollectedTipsCafe,
    CryptoInvestment,
    InfluencerProposal,
    SeedMascot,
    SoftCurrencyDandelion,
    HardCurrencyDandelion,
    SoftCurrencyShop,
    HardCurrencyShop,
    AutoRoomService,
    AutoPickUp,
    MakeItDouble,
    TheftInsurance,
    DailyRewardBonus,
    SpeedUpFishing,
    GuestReview,
    SpeedUpFever,
    ImpostorMinigame,
    WaterAerobicsMinigame,
    CookingMinigame,
    BetweenMinigames,
    ImpostorMinigameCooldown,
    CookingMinigameCooldown,
    WaterAerobicsMinigameCooldown,
    Rewarded2,
};

// The placement name of a member ("Megaphone", ...); "" for a value outside the list.
const char* Name(AdType type);

using Callback = std::function<void(bool completed)>;

// Shows an ad of the category for the placement, or with `bypass` counts one as completed without showing
// anything, and calls `callback` (may be empty) with whether it completed.
void ShowGeneralAd(Callback callback, const std::string& placementName, AdCategory category, bool bypass);
void ShowGeneralAd(Callback callback, AdType type, AdCategory category, bool bypass = false);
// Whether a request is waiting for its ad's result.
bool IsPending();

// The steps of a request, as the facade's callbacks reach them.
void ShowRewardedAd(const std::string& placementName);
void ShowInterstitialAd(const std::string& placementName);
void OnInterstitialFinished(bool completed);
void OnGeneralAdFinished(bool completed);
// Presents the ad-not-available popup over the current one; nothing when it is missing.
void ShowFailurePopup();

// Forgets a pending request; every new world starts with none.
void Reset();

}  // namespace Fennmoor::Nookhaven::AdsControllerBridge
