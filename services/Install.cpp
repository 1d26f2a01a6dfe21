#include "services/Install.h"

#include "platform/engine/Engine.h"
#include "services/ads/LevelPlayAds.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/CCPA.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/SKANValueUpdater.h"
#include "services/analytics/TenjinManager.h"
#include "services/cloud/AuthProviders.h"
#include "services/cloud/CloudDifferenceManager.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/GraphqlServices.h"
#include "services/consent/PrivacyCenterController.h"
#include "services/crosspromo/CrossPromoManager.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/share/ShareManager.h"
#include "services/web/PasswordController.h"
#include "services/web/VuvodNetInputField.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/IAdsMediation.h"
#include "shell/startup/ConsentState.h"
#include "shell/startup/CrossPromotion.h"

// The services have no frame service of their own. They fill the shell's ports and register the resets
// every new world starts with, in the order they run.
void InstallServices() {
    using platform::Engine;
    using VuvodFramework::ToolManagers::Ads::LevelPlayAds;
    Engine::RegisterWorldSetup("LevelPlayAds", [](Engine&) { LevelPlayAds::ResetStatics(); });
    // The ads facade sends the segment after every rewarded video.
    Brackenfold::CentrilizedManager::IAdsMediation::InstallSegments(&LevelPlayAds::CreateSegment);

    // The shell's tools report through the analytics facade and its backend sink.
    using Brackenfold::CentrilizedManager::AnalyticsSink;
    using Brackenfold::CentrilizedManager::FirebaseManager;
    AnalyticsSink::Install({
        .sendEvent = &BFAnalyticsAdapter::SendEvent,
        .sendEventWithData = &BFAnalyticsAdapter::SendEvent,
        .sendEventTo = &BFAnalyticsAdapter::SendEventTo,
        .sendEvents = [](const std::string& eventName, const AnalyticsSink::Parameters& parameters) {
            FirebaseManager::SendEvents(eventName, {parameters.begin(), parameters.end()});
        },
        .analyticsInitialized = &FirebaseManager::AnalyticsInitialized,
    });
    // The start-up's consent question.
    Brackenfold::VuvodFramework::ConsentState::Install(&CCPA::isMinor);
    Engine::RegisterWorldSetup("FirebaseManager", [](Engine&) { FirebaseManager::ResetStatics(); });
    // A minor's engine analytics limits user tracking from the first scene on.
    Engine::RegisterAfterFirstSceneLoad(&DisableAnalyticsOnStartup::OnRuntimeMethodLoad);
    Engine::RegisterWorldSetup("TenjinManager", [](Engine&) { TenjinManager::ResetStatics(); });
    Engine::RegisterWorldSetup("SKANValueUpdater", [](Engine&) { SKANValueUpdater::ResetStatics(); });
    Engine::RegisterWorldSetup("PrivacyCenterController",
                               [](Engine&) { Brackenfold::CentrilizedManager::PrivacyCenter::PrivacyCenterController::ResetStatics(); });

    using BrackenfoldCrossPromo::CrossPromoManager;
    Brackenfold::VuvodFramework::CrossPromotion::Install([]() -> Brackenfold::VuvodFramework::CrossPromotion* {
        return CrossPromoManager::Instance();
    });
    Engine::RegisterWorldSetup("CrossPromoManager", [](Engine&) { CrossPromoManager::ResetStatics(); });
    // The older cross-promotion's games list in memory and its listeners.
    Engine::RegisterWorldSetup("CrossPromotionState", [](Engine&) { Brackenfold::CrossPromotion::CrossPromotionState::ResetStatics(); });
    // The share sheet's cached switch and the canvas it hides after a share.
    Engine::RegisterWorldSetup("SocialShareState", [](Engine&) { SocialShareState::ResetStatics(); });

    // The cloud save's static events, the sign-in providers' callbacks and the account service's client
    // and token.
    Engine::RegisterWorldSetup("CloudManager", [](Engine&) {
        VuvodFramework::VuvodFirebase::Cloud::CloudManager::ResetStatics();
        VuvodFramework::VuvodFirebase::Cloud::CloudDifferenceManager::ResetStatics();
        Brackenfold::CentrilizedManager::GoogleAuthenticationManager::ResetStatics();
        Brackenfold::PlayGamesManager::ResetStatics();
    });
    Engine::RegisterWorldSetup("GraphqlServices", [](Engine&) { Brackenfold::GraphQL::GraphqlServices::ResetStatics(); });
    // The code fields' shared reply events, the last press's time and the older promo field's actions.
    Engine::RegisterWorldSetup("PasswordController", [](Engine&) {
        Brackenfold::Http::HttpPasswordRequest::ResetStatics();
        Brackenfold::Http::PasswordController::waitToClick = -1;
        Brackenfold::NetPromo::NetState::ResetStatics();
        Brackenfold::NetPromo::VuvodNetActions::instance = nullptr;
    });
}
