#pragma once
#include <string>

#include "platform/sdk/AdsMediation.h"
#include "platform/system/Event.h"
#include "services/ads/AdsServiceBase.h"
#include "shell/popups/IAdsMediation.h"

namespace VuvodFramework::ToolManagers::Ads {

// Shows rewarded videos of the mediation service for a named placement and tells its subscriber (the
// ads facade) when a video becomes available and when a request has ended.
class LevelPlayRewardedVideoManager : public AdsServiceBase,
                                      public IAdsRewardedVideo,
                                      public Brackenfold::CentrilizedManager::IRewardedVideoAds {
public:
    bool adLastCheckedReady = false;
    bool videoclosed = false;
    std::string placementName;

    // adPlaying, onAdAvaible and onVideoAdHasEnded are those of the facade's port (IRewardedVideoAds).

    // Whether the service has a rewarded video available now.
    bool adReady() const override;

    // Shows a video for the placement when none is playing and one is ready.
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadRewardedVideo() override;
    // One step of the availability poll.
    void CheckAvailability();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Ended(bool completed, const platform::sdk::AdError* error);
    platform::sdk::RewardPlacement _reward;
    bool _rewarded = false;
    platform::ScopedSubscription _closed, _rewardedSub, _failed;
};

}  // namespace VuvodFramework::ToolManagers::Ads
