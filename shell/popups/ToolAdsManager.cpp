/*
 * Relays ad requests to the mediation layer's managers and carries their outcomes back. Init hears
 * the start-up event or finds it already past, and LoadLevelPlayEvents then hooks the rewarded and
 * interstitial events. A video or interstitial request stores its callback in a slot, and the
 * manager's event later empties that slot through RunOnce. itsSubscribed tells whether the hooks
 * are in place, isShowingAds whether a video request holds the screen. Banner callbacks are handed
 * to the banner itself, while offerwall credits go out through an event whose listener picks the
 * variable to pay into.
 */
#include "shell/popups/ToolAdsManager.h"

#include "platform/sdk/AdsMediation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/popups/AnalyticsSink.h"

namespace Brackenfold::CentrilizedManager {

using platform::Log;
using platform::sdk::AdsMediation;

namespace {

// Takes the callback out of its slot before running it, so that it runs at most once even when it asks
// for the next ad itself.
template <typename... Args>
void RunOnce(std::function<void(Args...)>& slot, Args... args) {
    // A callback stored in the slot while this one runs is kept; clearing the slot after the call
    // would drop it.
    auto callback = std::exchange(slot, nullptr);
    if (callback) callback(args...);
}

// Gives a function that can be handed away and still runs once. The slot is shared, so copies of
// the returned function use up the same single run.
template <typename... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> callback) {
    // An empty callback stays empty instead of becoming a wrapper, so its holder can still test it
    // for null.
    if (!callback) return {};
    auto slot = std::make_shared<std::function<void(Args...)>>(std::move(callback));
    return [slot](Args... args) { RunOnce(*slot, args...); };
}

// A placement reported under this name counts as unnamed: OnVideoHasFinished then uses the name
// that was asked for.
constexpr const char* DefaultRewardedPlacement = "DefaultRewardedVideo";

}  // namespace

void ToolAdsManager::Init() {
    if (!BeginInit()) return;
    // Never subscribed twice.
    IAdsMediation::OnInitialized.Unsubscribe(_levelPlayStarted);
    // The event and the check below may both lead to LoadLevelPlayEvents; itsSubscribed turns the
    // second call into a no-op.
    _levelPlayStarted = IAdsMediation::OnInitialized.Subscribe([this] { LoadLevelPlayEvents(); });
    // A mediation that finished starting before this Init raises its event no more.
    if (IAdsMediation::initialized) LoadLevelPlayEvents();
    // Credits are hooked here, apart from the mediation events, so they arrive even if the
    // mediation layer does not start.
    if (_offerwallManager) _offerwallCredit = _offerwallManager->onOfferwallCreditAvaible.Subscribe([this](int amount) { OfferwallCredit(amount); });
}

// Null without a mediation layer, and it may be null with one; callers test the result before
// using it.
IRewardedVideoAds* ToolAdsManager::RewardedManager() const { return _adsManager ? _adsManager->RewardedVideoAds() : nullptr; }

IInterstitialAds* ToolAdsManager::InterstitialManager() const { return _adsManager ? _adsManager->InterstitialAds() : nullptr; }

IBannerAds* ToolAdsManager::BannerManager() const { return _adsManager ? _adsManager->BannerAds() : nullptr; }

void ToolAdsManager::LoadLevelPlayEvents() {
    if (itsSubscribed || !_adsManager) return;
    WithManager(RewardedManager(), [this](IRewardedVideoAds& m) {
        _videoAvailable = m.onAdAvaible.Subscribe([this](bool available) { onVideoAdAvaible.Raise(available); });
        // The manager's end event is the way back for a video that was really requested; it
        // reaches the caller through OnVideoHasFinished and FinishVideo.
        _videoEnded = m.onVideoAdHasEnded.Subscribe([this](const platform::sdk::RewardPlacement& placement, bool completed,
                                                           const std::string& placementName, const platform::sdk::AdError* error) {
            OnVideoHasFinished(placement, completed, placementName, error);
        });
        _videoClosed = m.onVideoClosedAwaitingReward.Subscribe([this] { OnVideoClosedAwaitingReward(); });
    });
    // These relays stay subscribed from one interstitial to the next. What is used up is the
    // callback in the slot, so an event with an empty slot does nothing.
    WithManager(InterstitialManager(), [this](IInterstitialAds& m) {
        _interstitialClicked = m.onInterstitialClicEvent.Subscribe([this] { RunOnce(_onIntertitialClickCallback); });
        _interstitialOpened = m.onInterstitialOpened.Subscribe([this] { RunOnce(_onInterstitialShowedCallback); });
        _interstitialLoaded = m.onInterstitialLoaded.Subscribe([this] { RunOnce(_onInterstitialLoadedCallback); });
        _interstitialClosed = m.onInterstitialClosed.Subscribe([this](bool closed) { RunOnce(_onInterstitialClosedCallback, closed); });
    });
    // Set even when a manager was missing and nothing was hooked for it, which is why ShowVideoAd
    // tests the rewarded manager as well as this flag.
    itsSubscribed = true;
    isShowingAds = false;
}

// Drops only the listeners. Callbacks waiting in their slots are left as they are.
void ToolAdsManager::UnloadLevelPlayEvents() {
    _videoAvailable.Reset();
    _videoEnded.Reset();
    _videoClosed.Reset();
    _interstitialClicked.Reset();
    _interstitialOpened.Reset();
    _interstitialLoaded.Reset();
    _interstitialClosed.Reset();
}

void ToolAdsManager::OnDisable() {
    // Goes first and without conditions: a mediation layer that starts later must not hook its
    // events to a disabled facade.
    IAdsMediation::OnInitialized.Unsubscribe(_levelPlayStarted);
    // The offerwall's relays capture this facade: they go whether or not the mediation ever started.
    _offerwallCredit.Reset();
    _offerwallLoaded.Reset();
    if (!itsSubscribed || !_adsManager) return;
    UnloadLevelPlayEvents();
    itsSubscribed = false;
    isShowingAds = false;
}

// ---- rewarded video ----

bool ToolAdsManager::IsAdAvaible() const {
    const IRewardedVideoAds* rewarded = RewardedManager();
    return rewarded && rewarded->adReady();
}

bool ToolAdsManager::IsAdCappedAvailable(const std::string& placementName) const { return !AdsMediation::Get().IsPlacementCapped(placementName); }

// The mediation stand-in answers no placement queries yet, so no placement is known.
int ToolAdsManager::GetRewardVideoAd(const std::string& placementName) const {
    auto placement = platform::sdk::AdsMediation::Get().GetPlacementInfo(placementName);
    // -1 keeps an unknown placement apart from a known one whose reward is 0.
    return placement ? placement->rewardAmount : -1;
}

bool ToolAdsManager::IsAwaitingReward() const {
    const IRewardedVideoAds* rewarded = RewardedManager();
    // Without the subscription the answer is false even if the manager still waits, since its end
    // event would not reach this facade.
    return itsSubscribed && rewarded && rewarded->awaitingReward;
}

void ToolAdsManager::EndAwaitedReward() {
    if (IRewardedVideoAds* rewarded = RewardedManager()) rewarded->EndAwaitedReward();
}

void ToolAdsManager::ShowVideoAd(VideoEndCallback callback, const std::string& placementName) {
    IRewardedVideoAds* rewarded = RewardedManager();
    // The request still waiting for its reward ends, to its own callback, before this one replaces it.
    if (rewarded && rewarded->awaitingReward) rewarded->EndAwaitedReward();
    // A callback still in the slot, such as that of a video now playing, is replaced without being
    // run.
    _videoEndCallback = std::move(callback);
    isShowingAds = true;
    // Without a listened-to manager or a video to show (one already playing ends for this caller) no end
    // would ever be reported: the caller hears "not completed" now.
    if (!itsSubscribed || !rewarded || (!rewarded->adPlaying && !rewarded->adReady())) {
        // The caller gets the name it asked for with an empty reward name and amount 0. Going
        // straight to FinishVideo skips the analytics and segment calls of OnVideoHasFinished,
        // since no video was shown.
        FinishVideo(PlacementReward(placementName, {}, 0), false);
        return;
    }
    // The time is stored when the video is requested, so it also changes for a video that later
    // fails or is cancelled.
    Brackenfold::VuvodFramework::SaveManager::SetGlobalVar("LastVideoAdShown", Brackenfold::TimeManager::NTimeManager::CurrentTime());
    // Hidden again by OnVideoHasFinished or OnVideoClosedAwaitingReward, whichever comes first.
    if (loaderObject) loaderObject->SetActive(true);
    rewarded->ShowRewardedVideo(placementName);
}

void ToolAdsManager::OnVideoHasFinished(const platform::sdk::RewardPlacement& placement, bool completed, const std::string& placementName,
                                        const platform::sdk::AdError* error) {
    // A video that failed or was cancelled may come without a placement record: the name asked for stands.
    const bool useAskedName = placement.placementName.empty() || placement.placementName == DefaultRewardedPlacement;
    // Only the name is replaced, the reward is kept: a record of "DefaultRewardedVideo" with
    // amount 5, asked for as "DoubleCoins", becomes "DoubleCoins" with amount 5.
    const PlacementReward reward(useAskedName ? placementName : placement.placementName, placement.rewardName, placement.rewardAmount);
    Log::Info("Vuvod OnVideoHasFinished");
    // Must come before FinishVideo: its callback may ask for the next video, whose loader would
    // otherwise be hidden here.
    if (loaderObject) loaderObject->SetActive(false);
    // An error outranks the completed flag in the report: with both present the status is "Error"
    // and "-1", while the callback and "AdWatched" below still follow completed.
    AnalyticsSink::SendEvents("AdPlacement_Video", {
                                                         {"PlacementName", reward.PlacementName},
                                                         {"Error", error ? error->message : std::string("0")},
                                                         {"Status", std::string(error ? "Error" : completed ? "Completed" : "Cancelled")},
                                                         {"StatusID", std::string(error ? "-1" : completed ? "1" : "0")},
                                                     });
    // The callback may start another request, so the lines after it use only the local reward and
    // the completed argument, not the facade's state.
    FinishVideo(reward, completed);
    IAdsMediation::CreateSegment(2);
    if (completed) AnalyticsSink::SendEvent("AdWatched", {{"placement", reward.PlacementName}});
}

// The video has left the screen; its request stays open for the reward, and the game takes taps again.
void ToolAdsManager::OnVideoClosedAwaitingReward() {
    Log::Info("Vuvod video closed before its reward");
    if (loaderObject) loaderObject->SetActive(false);
    // The end callback stays in its slot, so a late reward or EndAwaitedReward can still deliver
    // the outcome.
    isShowingAds = false;
}

// The request has ended before its callback runs, so that the callback may ask for the next video.
void ToolAdsManager::FinishVideo(const PlacementReward& reward, bool completed) {
    isShowingAds = false;
    // The argument types are spelled out because deduction would find a reference type in the slot
    // and a plain value type in the argument, and fail.
    RunOnce<const PlacementReward&, bool>(_videoEndCallback, reward, completed);
}

// ---- interstitial ----

bool ToolAdsManager::IsInterstitialAvaible() const {
    if (!_adsManager) return false;
    // This is the difference from IsInterstitialReady: the start-up is checked first, and a
    // mediation layer that is not ready yet is logged.
    if (!IAdsMediation::initialized) {
        Log::Info("LevelPlayad is not Initialized yet");
        return false;
    }
    return IsInterstitialReady();
}

bool ToolAdsManager::IsInterstitialReady() const {
    const IInterstitialAds* interstitial = _adsManager ? InterstitialManager() : nullptr;
    return interstitial && interstitial->IsInterstitialReady();
}

bool ToolAdsManager::IsInterstitialPlacementCapped(const std::string& placementName) const {
    // Without a mediation layer the answer is "not capped" and the mediation is not asked.
    return _adsManager && AdsMediation::Get().IsPlacementCapped(placementName);
}

void ToolAdsManager::LoadInterstitial(std::function<void()> OnLoaded, std::function<void()> OnShow, std::function<void(bool)> OnClose) {
    if (!_adsManager) return;
    if (!IAdsMediation::initialized) {
        Log::Error("Ads Manager is not initialized yet");
        return;
    }
    // The slots change only after both checks, so a refused load leaves earlier callbacks in place
    // and does not run the new ones. They are filled before the load starts, so an event raised
    // during that call finds them.
    _onInterstitialLoadedCallback = std::move(OnLoaded);
    _onInterstitialShowedCallback = std::move(OnShow);
    _onInterstitialClosedCallback = std::move(OnClose);
    if (IInterstitialAds* interstitial = InterstitialManager()) interstitial->LoadInterstitial();
}

// The facade's close relay stays the manager's listener: it hands the close flag to this callback once and
// is there again for the next interstitial.
void ToolAdsManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& placement) {
    // Shares its slot with the OnClose given to LoadInterstitial: the callback passed here
    // replaces that one, and an empty callback removes it.
    _onInterstitialClosedCallback = std::move(callback);
    if (!_adsManager) return;
    if (IInterstitialAds* interstitial = InterstitialManager()) interstitial->ShowInterstitial(placement);
}

// Serves one click; the next click needs a new call.
void ToolAdsManager::SetInterstitialClickAction(std::function<void()> onClickCallback) { _onIntertitialClickCallback = std::move(onClickCallback); }

// ---- banner ----

void ToolAdsManager::LoadBanner(platform::sdk::BannerPosition position, std::function<void()> OnBannerLoaded, std::function<void()> OnBannerClicked,
                                platform::sdk::BannerSize adSize, const std::string& placementName, bool displayOnLoad, bool respectSafeArea) {
    if (!_adsManager) return;
    IBannerAds* banner = BannerManager();
    if (!banner) return;
    // Settings go in before Load, so the banner loads with this position, size and placement.
    banner->Configure(position, std::move(adSize), placementName, displayOnLoad, respectSafeArea);
    banner->Load();
    // The banner holds these callbacks directly, with no slot in the facade, so Once gives them
    // the single run that RunOnce gives the others.
    banner->OnBannerLoaded = Once(std::move(OnBannerLoaded));
    banner->OnBannerClicked = Once(std::move(OnBannerClicked));
}

void ToolAdsManager::ShowBanner() {
    if (IBannerAds* banner = _adsManager ? BannerManager() : nullptr) banner->ShowBanner();
}

void ToolAdsManager::HideBanner() {
    if (IBannerAds* banner = _adsManager ? BannerManager() : nullptr) banner->HideBanner();
}

void ToolAdsManager::DestroyBanner() {
    if (IBannerAds* banner = _adsManager ? BannerManager() : nullptr) banner->DestroyBanner();
}

void ToolAdsManager::ToggleAutoRefresh(bool toggle) {
    IBannerAds* banner = _adsManager ? BannerManager() : nullptr;
    if (!banner) return;
    if (toggle) banner->ResumeAutoRefresh();
    else banner->PauseAutoRefresh();
}

// ---- offerwall ----

void ToolAdsManager::ShowOfferwall(std::function<void()> callback) {
    // Stored before the offerwall opens, so a load reported during that call finds it. A callback
    // still waiting from an earlier call is dropped without running.
    onOfferwallLoadedS = std::move(callback);
    if (_offerwallManager && !_offerwallLoadedHooked) {
        _offerwallLoadedHooked = true;
        _offerwallLoaded = _offerwallManager->onOfferwallLoadedS.Subscribe([this] { RunOnce(onOfferwallLoadedS); });
    }
    if (_adsManager && _offerwallManager) _offerwallManager->ShowOfferwall();
}

void ToolAdsManager::OfferwallCredit(int amount) {
    // Zero and negative credits stop here, before listeners or analytics see them.
    if (amount <= 0) return;
    // The listener may keep the pay callback; it does nothing once the facade is gone.
    platform::Ref<ToolAdsManager> self(this);
    // For a credit of 50 a listener receives the pay function and 50, picks a variable and calls
    // pay(variable, 50), which ends in Paid. If no listener calls it, nothing is added or
    // reported.
    onOfferwallCreditAvaible.Raise(
        [self](Brackenfold::VuvodFramework::VariableBase* currency, int paid) {
            if (self) self->Paid(currency, paid);
        },
        amount);
}

void ToolAdsManager::Paid(Brackenfold::VuvodFramework::VariableBase* currency, int amount) {
    // Reported before the null test, so a credit without a currency still appears in analytics
    // although no value changes.
    AnalyticsSink::SendEvents("Ad_Offerwall", {{"RewardAmount", static_cast<int64_t>(amount)}});
    if (!currency) return;
    // The sum is made in 64 bits and then clamped: 2147483600 plus 100 would overflow an int, and
    // is stored as 2147483647.
    const int64_t total = static_cast<int64_t>(currency->GetValue<int>()) + amount;
    currency->SetValue(static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void ToolAdsManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadInterface("_adsManager", _adsManager);
    reader.ReadInterface("_offerwallManager", _offerwallManager);
    reader.ReadRef("loaderObject", loaderObject);
}

NH_REGISTER_COMPONENT(ToolAdsManager);

}  // namespace Brackenfold::CentrilizedManager
