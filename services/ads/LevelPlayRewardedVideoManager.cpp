#include "services/ads/LevelPlayRewardedVideoManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace VuvodFramework::ToolManagers::Ads {

using platform::sdk::AdsMediation;

bool LevelPlayRewardedVideoManager::adReady() const { return AdsMediation::Get().IsRewardedVideoAvailable(); }

void LevelPlayRewardedVideoManager::ShowRewardedVideo(const std::string& placement) {
    if (adPlaying || !adReady()) return;
    adPlaying = true;
    videoclosed = false;
    _rewarded = false;
    _reward = {};
    placementName = placement;
    AdsMediation::Get().ShowRewardedVideo(placement);
}

void LevelPlayRewardedVideoManager::LoadRewardedVideo() { AdsMediation::Get().LoadRewardedVideo(); }

void LevelPlayRewardedVideoManager::CheckAvailability() {
    const bool ready = adReady();
    if (ready && !adLastCheckedReady) onAdAvaible.Raise(true);
    adLastCheckedReady = ready;
}

void LevelPlayRewardedVideoManager::OnEnable() {
    AdsMediation& ads = AdsMediation::Get();
    // A completed video is reported a moment after it has closed, so that a reward that arrives just
    // after the close still counts.
    _closed = ads.RewardedClosed.Subscribe([this](const platform::sdk::AdInfo&) {
        if (!adPlaying) return;
        videoclosed = true;
        Invoke([this] { Ended(_rewarded, nullptr); }, 0.25f);
    });
    _rewardedSub = ads.RewardedRewarded.Subscribe([this](const platform::sdk::RewardPlacement& placement, const platform::sdk::AdInfo&) {
        _reward = placement;
        _rewarded = true;
        adLastCheckedReady = false;
    });
    _failed = ads.RewardedShowFailed.Subscribe([this](const platform::sdk::AdError& error, const platform::sdk::AdInfo&) {
        if (adPlaying) Ended(false, &error);
    });
}

void LevelPlayRewardedVideoManager::OnDisable() {
    _closed.Reset();
    _rewardedSub.Reset();
    _failed.Reset();
}

void LevelPlayRewardedVideoManager::Ended(bool completed, const platform::sdk::AdError* error) {
    if (!adPlaying) return;
    adPlaying = false;
    const platform::sdk::RewardPlacement reward = _reward;
    const std::string name = placementName;
    onVideoAdHasEnded.Raise(reward, completed, name, error);
}

NH_REGISTER_COMPONENT(LevelPlayRewardedVideoManager);

}  // namespace VuvodFramework::ToolManagers::Ads
