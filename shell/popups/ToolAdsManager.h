#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TapJoyOfferwall.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

// The one door through which the game shows advertisements (Vuvod::Ads()). Init waits for the mediation
// layer's start-up and then listens to its managers; showing rewarded videos, interstitials, banners and
// the offerwall on the callers' behalf joins it with the rest of the facade.
class ToolAdsManager : public VuvodToolManager {
public:
    ::VuvodFramework::ToolManagers::Ads::AdsManager* AdsManager() const { return _adsManager.Get(); }
    bool IsShowingAds() const { return isShowingAds; }
    // The facade listens to the mediation layer's managers.
    bool IsSubscribed() const { return itsSubscribed; }

    void Init() override;

    void Deserialize(platform::SceneReader& reader) override;
    void OnDisable() override;

private:
    void LoadLevelPlayEvents();

    platform::Ref<::VuvodFramework::ToolManagers::Ads::AdsManager> _adsManager;
    platform::Ref<TapJoyOfferwall> _offerwallManager;
    bool itsSubscribed = false;
    bool isShowingAds = false;
    platform::EventHandle _levelPlayStarted;
};

}  // namespace Brackenfold::CentrilizedManager
