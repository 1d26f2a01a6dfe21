#include "shell/popups/ToolAdsManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "services/ads/LevelPlayAds.h"

namespace Brackenfold::CentrilizedManager {

using ::VuvodFramework::ToolManagers::Ads::LevelPlayAds;

void ToolAdsManager::Init() {
    if (!BeginInit()) return;
    // Never subscribed twice.
    LevelPlayAds::OnLevelPlayInitialized.Unsubscribe(_levelPlayStarted);
    _levelPlayStarted = LevelPlayAds::OnLevelPlayInitialized.Subscribe([this] { LoadLevelPlayEvents(); });
    // A mediation that finished starting before this Init raises its event no more.
    if (LevelPlayAds::initialized) LoadLevelPlayEvents();
}

void ToolAdsManager::LoadLevelPlayEvents() {
    if (itsSubscribed || !_adsManager) return;
    itsSubscribed = true;
    isShowingAds = false;
}

void ToolAdsManager::OnDisable() {
    LevelPlayAds::OnLevelPlayInitialized.Unsubscribe(_levelPlayStarted);
    if (!itsSubscribed || !_adsManager) return;
    itsSubscribed = false;
    isShowingAds = false;
}

void ToolAdsManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_adsManager", _adsManager);
    reader.ReadRef("_offerwallManager", _offerwallManager);
}

NH_REGISTER_COMPONENT(ToolAdsManager);

}  // namespace Brackenfold::CentrilizedManager
