/*
 * Runs one rewarded video at a time and turns the service's separate callbacks (reward, close,
 * failure) into a single end event for each accepted show. ShowIronSourceVideo takes a new show
 * number and resets the flags, then mutes the game, frees memory and calls the service. The reward
 * and the close may come in either order, so they meet through _rewardArrived, videoclosed and
 * awaitingReward. The paths that end an accepted show go through EndShow, which lets the first of
 * them raise the event and turns the others away.
 */
#include "services/ads/LevelPlayRewardedVideoManager.h"

#include <cstdint>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/input/Screen.h"
#include "platform/system/Log.h"
#include "services/analytics/FirebaseManager.h"

namespace VuvodFramework::ToolManagers::Ads {

using platform::Log;
using platform::sdk::AdsMediation;

bool LevelPlayRewardedVideoManager::adReady() const { return AdsMediation::Get().IsRewardedVideoAvailable(); }

void LevelPlayRewardedVideoManager::ShowRewardedVideo(const std::string& placement) { StartCoroutine(ShowIronSourceVideo(placement)); }

// Takes the placement by value: the coroutine goes on over several frames, when the caller's
// string may be gone.
platform::Routine LevelPlayRewardedVideoManager::ShowIronSourceVideo(std::string placement) {
    // A request during a running video is dropped without an event; the running show's end is the
    // next one raised.
    if (adPlaying) co_return;
    // A later reward could not be told from this show's: the request still waiting for one ends first.
    EndAwaitedReward();
    // Refused before a show number is taken or the sound is touched, so there is nothing to
    // restore. The end is raised here directly, not through EndShow, as no show has been accepted.
    if (!adReady()) {
        onVideoAdHasEnded.Raise(platform::sdk::RewardPlacement{}, false, "AdNotReady", nullptr);
        co_return;
    }
    placementName = placement;
    // Set before the first wait below, so a second request during the memory clean-up is already
    // turned away.
    adPlaying = true;
    videoclosed = false;
    // Timers and reward coroutines of earlier shows compare their own number with this one and
    // stop when it has moved on.
    ++_shows;
    _rewardArrived = false;
    _ended = false;
    awaitingReward = false;
    // Orientation and volume are read before the mute below; read after it, Restore would bring
    // back a volume of 0.
    originalScreenOrientation = platform::Screen::orientation();
    audioVolume = platform::AudioListener::volume();
    platform::AudioListener::SetPause(true);
    platform::AudioListener::SetVolume(0);
    // Not set back here: the game's own pace is its business.
    platform::Application::SetTargetFrameRate(30);
    // Memory is freed before the video takes its share.
    co_await platform::Application::UnloadUnusedAssets();
    co_await platform::WaitForEndOfFrame{};
    platform::Application::CollectGarbage();
    co_await platform::WaitForEndOfFrame{};
    AdsMediation::Get().ShowRewardedVideo(placementName);
}

void LevelPlayRewardedVideoManager::LoadRewardedVideo() {
    Log::Info(gameObject()->Name() + " (" + TypeName() + "), LoadRewardedVideo");
    AdsMediation::Get().LoadRewardedVideo();
}

void LevelPlayRewardedVideoManager::IronSourceVideoEnd() {
    Log::Info("IronSourceVideoEnd");
    adPlaying = false;
}

void LevelPlayRewardedVideoManager::AdFinished(const platform::sdk::RewardPlacement& placement) {
    adPlaying = false;
    adLastCheckedReady = false;
    Log::Info("AdFinished");
    // The first reward of a show sets _rewardArrived, so a second one stops here even while
    // RewardUser is still waiting and _ended is false.
    if (_ended || _rewardArrived) {
        // The request has ended already, or this video has been rewarded: it is not answered again.
        Log::Error("[LevelPlayRewardedVideoManager] A reward for \"" + placementName + "\" came " +
                   (_ended ? "after its request had ended" : "a second time for one video") + "; it is not paid.");
        return;
    }
    _rewardArrived = true;
    // Cleared so that the timer started at the close finds nothing left to end.
    awaitingReward = false;
    StartCoroutine(RewardUser(placement));
}

bool LevelPlayRewardedVideoManager::EndShow(int show) {
    if (_ended || show != _shows) return false;
    _ended = true;
    return true;
}

// Pays the reward once the video is closed. If the reward came first, it waits here for the close;
// if the close came first, the condition already holds and just the quarter second remains.
platform::Routine LevelPlayRewardedVideoManager::RewardUser(platform::sdk::RewardPlacement placement) {
    const int show = _shows;
    co_await platform::WaitUntil{[this] { return videoclosed; }};
    co_await platform::WaitForSeconds{0.25f};
    // Claims the end before raising it, so the event and the revenue report go out at most once
    // for a show.
    if (!EndShow(show)) co_return;
    const std::string name = placementName;
    onVideoAdHasEnded.Raise(placement, true, name, nullptr);
    Brackenfold::CentrilizedManager::FirebaseManager::SendEvents("AdRevenue", {{"Micros", static_cast<int64_t>(placement.rewardAmount)}});
}

void LevelPlayRewardedVideoManager::Restore() {
    platform::Screen::SetOrientation(originalScreenOrientation);
    platform::AudioListener::SetVolume(audioVolume);
    platform::AudioListener::SetPause(false);
}

// Gives the game its sound and orientation back at once, whether or not a reward has come, then
// decides if the request has to stay open.
void LevelPlayRewardedVideoManager::IronSourceVideoClosed() {
    adPlaying = false;
    Log::Info("IronSourceVideoClosed");
    videoclosed = true;
    Restore();
    // With the reward already here, RewardUser is waiting for videoclosed and ends the show; a
    // failed show has already ended.
    if (_ended || _rewardArrived || awaitingReward) return;
    // The service may send the reward well after the close: the request stays open for it.
    awaitingReward = true;
    StartCoroutine(EndUnrewarded(_shows));
    onVideoClosedAwaitingReward.Raise();
}

// Without a reward for so long the video is taken as cancelled, so its caller is not left waiting.
platform::Routine LevelPlayRewardedVideoManager::EndUnrewarded(int show) {
    // The show number keeps an old timer off a later wait. If show 3 closes at 0 s, show 4 begins
    // at 20 s and closes at 50 s, the timer of show 3 finds awaitingReward true at 60 s but 3 is
    // not 4, so it leaves.
    co_await platform::WaitForSeconds{RewardWaitSeconds};
    if (!awaitingReward || show != _shows) co_return;
    Log::Warning("[LevelPlayRewardedVideoManager] No reward came for \"" + placementName + "\" within " +
                 std::to_string(static_cast<int>(RewardWaitSeconds)) + " s of its close; it ends as not completed.");
    EndAwaitedReward();
}

void LevelPlayRewardedVideoManager::EndAwaitedReward() {
    if (!awaitingReward) return;
    // Cleared before the event is raised, so a listener that calls back into this method finds
    // nothing to end.
    awaitingReward = false;
    if (!EndShow(_shows)) return;
    // A copy, because a listener may start the next show, which overwrites placementName.
    const std::string name = placementName;
    onVideoAdHasEnded.Raise(platform::sdk::RewardPlacement{}, false, name, nullptr);
}

void LevelPlayRewardedVideoManager::IronSourceVideoFailedEnd(const platform::sdk::AdError& error) {
    Log::Info("IronSourceVideoFailedEnd");
    adPlaying = false;
    awaitingReward = false;
    const std::string name = placementName;
    // The error is passed by address and belongs to the service's callback, so listeners may read
    // it just during the call.
    if (EndShow(_shows)) onVideoAdHasEnded.Raise(platform::sdk::RewardPlacement{}, false, name, &error);
    Restore();
}

void LevelPlayRewardedVideoManager::AdAvailable(const platform::sdk::AdInfo* info) {
    Log::Info("AdAvailable" + (info ? info->ToString() : std::string()));
    onAdAvaible.Raise(true);
}

platform::Routine LevelPlayRewardedVideoManager::CheckForIronSourceAD() {
    // Runs on the bootstrap: it stops with this component.
    platform::Ref<LevelPlayRewardedVideoManager> self(this);
    co_await platform::WaitForSeconds{0.1f};
    // Looked at after each wait, before a member is touched, as the component may have been
    // destroyed meanwhile.
    while (self) {
        const bool ready = adReady();
        // Only the change from not ready to ready is announced. AdFinished sets the remembered
        // value to false, so a video that is ready after a reward is announced again.
        if (ready != adLastCheckedReady) {
            adLastCheckedReady = ready;
            if (ready) AdAvailable(nullptr);
        }
        co_await platform::WaitForSeconds{5};
    }
}

void LevelPlayRewardedVideoManager::OnEnable() {
    AdsMediation& ads = AdsMediation::Get();
    _opened = ads.RewardedOpened.Subscribe([](const platform::sdk::AdInfo&) { Log::Info("RewardedVideoAdOpenedEvent"); });
    _closed = ads.RewardedClosed.Subscribe([this](const platform::sdk::AdInfo&) { IronSourceVideoClosed(); });
    _rewarded = ads.RewardedRewarded.Subscribe(
        [this](const platform::sdk::RewardPlacement& placement, const platform::sdk::AdInfo&) { AdFinished(placement); });
    _failed = ads.RewardedShowFailed.Subscribe(
        [this](const platform::sdk::AdError& error, const platform::sdk::AdInfo&) { IronSourceVideoFailedEnd(error); });
    _available = ads.RewardedAvailable.Subscribe([this](const platform::sdk::AdInfo* info) { AdAvailable(info); });
}

void LevelPlayRewardedVideoManager::OnDisable() {
    _opened.Reset();
    _closed.Reset();
    _rewarded.Reset();
    _failed.Reset();
    _available.Reset();
    // Its reward can no longer be heard.
    EndAwaitedReward();
}

NH_REGISTER_COMPONENT(LevelPlayRewardedVideoManager);

}  // namespace VuvodFramework::ToolManagers::Ads
