#pragma once
#include <string>

#include "platform/engine/Routine.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Event.h"
#include "services/ads/AdsServiceBase.h"
#include "shell/popups/IAdsMediation.h"

namespace VuvodFramework::ToolManagers::Ads {

// Shows rewarded videos of the mediation service for a named placement, polls whether one is available
// and tells its subscriber (the ads facade) when a video becomes available and when a request has ended.
// A reward is paid only once its video has closed, a quarter of a second after the later of the two, however
// late the service sends it. A video closed before its reward leaves its request open (awaitingReward) until
// the reward comes, or ends it as not completed once it can no longer be paid: at the next show request, when
// the component is disabled, or when no reward has come for RewardWaitSeconds. Each request ends once: a
// reward that comes after that end is logged and not paid.
class LevelPlayRewardedVideoManager : public AdsServiceBase,
                                      public IAdsRewardedVideo,
                                      public Brackenfold::CentrilizedManager::IRewardedVideoAds {
public:
    // How long a closed video waits for its reward before its request ends as not completed.
    static constexpr float RewardWaitSeconds = 60;

    bool adLastCheckedReady = false;
    bool videoclosed = false;
    std::string placementName;

    // adPlaying, onAdAvaible and onVideoAdHasEnded are those of the facade's port (IRewardedVideoAds).

    // Whether the service has a rewarded video available now.
    bool adReady() const override;

    // Starts the show sequence and returns at once; the outcome comes through onVideoAdHasEnded.
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadRewardedVideo() override;
    void EndAwaitedReward() override;
    void IronSourceVideoEnd();
    // The availability poll: after 0.1 s, then every 5 s while this component exists. The mediation
    // bootstrap runs it on itself.
    platform::Routine CheckForIronSourceAD();

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine ShowIronSourceVideo(std::string placement);
    platform::Routine RewardUser(platform::sdk::RewardPlacement placement);
    void AdFinished(const platform::sdk::RewardPlacement& placement);
    void IronSourceVideoClosed();
    void IronSourceVideoFailedEnd(const platform::sdk::AdError& error);
    void AdAvailable(const platform::sdk::AdInfo* info);
    void Restore();
    platform::Routine EndUnrewarded(int show);
    // Marks the end of the given show, once: false when it has ended already or a later show has begun.
    bool EndShow(int show);
    // The accepted shows so far, whether the current one has been rewarded, and whether its end was raised
    // (true while no show has been accepted: a reward then belongs to no request).
    int _shows = 0;
    bool _rewardArrived = false;
    bool _ended = true;
    platform::ScopedSubscription _opened, _closed, _rewarded, _failed, _available;
};

}  // namespace VuvodFramework::ToolManagers::Ads
