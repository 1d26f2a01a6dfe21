/*
 * Runs the attribution connect sequence and a shorter reconnect on resume. Start puts the key in a
 * static that FirstConnect and OnApplicationPause both read, so it has to run before them.
 * FirstConnect sets the started flag near its end, and until then a resume does nothing.
 */
#include "services/analytics/TenjinManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/Attribution.h"
#include "platform/system/Log.h"
#include "services/analytics/CCPA.h"
#include "shell/startup/BasicSetupData.h"

using platform::Log;
using platform::sdk::AppStore;
using platform::sdk::Attribution;

void TenjinManager::Start() {
    using Brackenfold::VuvodFramework::BasicSetupData;
    auto* data = platform::Resources::Load<BasicSetupData>(BasicSetupData::ResourcePath);
    if (!data) Log::Warning(std::string(Tag) + "The attribution key data was not found (BasicPackage/BasicSetupData); the key stays empty.");
    tenjinSDKKey = data ? data->androidTenjinSDKKey : std::string();
    // The object has to survive scene changes to go on receiving pause and resume calls.
    platform::Object::DontDestroyOnLoad(gameObject());
}

void TenjinManager::OnApplicationPause(bool paused) {
    if (paused || !started) return;
    Attribution& attribution = Attribution::First();
    attribution.Start(tenjinSDKKey);
    attribution.SetAppStore(AppStore::GooglePlay);
    // Asked again on each resume, so a changed age or opt-out takes effect without a restart; the
    // choice is made before Connect.
    if (CCPA::isMinor()) attribution.OptOut();
    else attribution.OptIn();
    attribution.Connect();
}

platform::Routine TenjinManager::FirstConnect(bool, bool) {
    co_await platform::WaitForSeconds{0.1f};
    // An empty key only logs a warning; the sequence goes on with it.
    if (tenjinSDKKey.empty()) Log::Warning(std::string(Tag) + "The attribution key is empty.");
    Attribution& attribution = Attribution::First();
    attribution.Start(tenjinSDKKey);
    if (CCPA::isMinor()) attribution.OptOut();
    else attribution.OptIn();
    attribution.SetAppStore(AppStore::GooglePlay);
    attribution.Connect();
    co_await platform::WaitForSeconds{1};

    attribution.SubscribeAdRevenue(AdRevenueSource);
    co_await platform::WaitForSeconds{0.3f};

    Attribution& second = Attribution::Second();
    if (CCPA::isMinor()) second.StopTracking();
    else second.ResumeTracking();
    second.Start(std::string());
    co_await platform::NextFrame{};

    attribution.OptInOutUsingConsentForm();
    // From here on a resume may reconnect; set earlier, it would let one cut into the steps above.
    started = true;
    co_await platform::NextFrame{};
}

NH_REGISTER_COMPONENT(TenjinManager);
