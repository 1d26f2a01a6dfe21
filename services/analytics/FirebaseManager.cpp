#include "services/analytics/FirebaseManager.h"

#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "services/analytics/CCPA.h"

namespace Brackenfold::CentrilizedManager {

using platform::Log;
using platform::sdk::BackendAnalytics;
using platform::sdk::DependencyStatus;

namespace {
std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& p : parameters) list.push_back({{"name", p.name}, {"value", p.ValueText()}});
    return list.dump(-1, ' ', false, decltype(list)::error_handler_t::replace);
}
}  // namespace

bool FirebaseManager::IsEnabled() { return !CCPA::isMinor(); }

void FirebaseManager::SendEvents(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (CCPA::isMinor()) return;
    std::vector<AnalyticsParameter> all;
    all.reserve(parameters.size() + 3);
    all.push_back({"timeStamp", platform::DateTime::Now().ToString("G")});
    const int level = VuvodFramework::SaveManager::GetPersistentVariable<int>("System", "Level", 0);
    all.push_back({"Level", std::to_string(level)});
    all.push_back({"userID", UserID});
    all.insert(all.end(), parameters.begin(), parameters.end());
    if (analyticsInitialized) {
        BackendAnalytics::Get().LogEvent(eventName, all);
        Log::Debug("Analytic: " + eventName + " Data: " + ParametersJson(all));
    } else {
        FIFOEvents.emplace_back(eventName, std::move(all));
        Log::Debug("analyticsInitialized = false");
    }
}

void FirebaseManager::SetUserProperty(const std::string& property, const std::string& value) {
    if (CCPA::isMinor()) return;
    if (analyticsInitialized) BackendAnalytics::Get().SetUserProperty(property, value);
    else FIFOProperties.emplace_back(property, value);
}

void FirebaseManager::Deserialize(platform::SceneReader& reader) {
    reader.Read("usesRemoteConfig", usesRemoteConfig);
    reader.Read("usesMessaging", usesMessaging);
    reader.Read("usesAnalytics", usesAnalytics);
    reader.Read("usesDatabase", usesDatabase);
    reader.Read("topic", topic);
}

void FirebaseManager::Start() { InitFirebase(); }

void FirebaseManager::InitFirebase() {
    if (CCPA::isMinor()) return;
    // The backend answers on a worker thread; the answer is handed to the main thread before it touches
    // anything, and dropped when this manager is gone by then.
    platform::Ref<FirebaseManager> self(this);
    platform::sdk::Backend::Get().CheckAndFixDependencies([self](DependencyStatus status) {
        platform::MainThread::Post([self, status] {
            if (FirebaseManager* manager = self.Get()) manager->OnDependenciesChecked(status);
        });
    });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: " + std::string(platform::sdk::DependencyStatusName(status)));
        return;
    }
    if (usesAnalytics) InitializeAnalytics(analyticsInitialized);
    Log::Info(std::string("its ok: ") + (analyticsInitialized ? "True" : "False"));
}

void FirebaseManager::InitializeAnalytics(bool& initialized) {
    if (CCPA::isMinor()) return;
    BackendAnalytics& backend = BackendAnalytics::Get();
    backend.SetAnalyticsCollectionEnabled(true);
    backend.SetUserProperty(BackendAnalytics::UserPropertySignUpMethod, "Google");
    backend.SetUserId(UserID);
    backend.SetSessionTimeout(30 * 60);
    initialized = true;
    Log::Info("Firebase Analitics Initialized");
    SendEvents("OnOpenApp");
    SendPendingEvents();
    SendPendingUserProperties();
}

void FirebaseManager::SendPendingEvents() {
    auto pending = std::move(FIFOEvents);
    FIFOEvents.clear();
    for (auto& [name, parameters] : pending) BackendAnalytics::Get().LogEvent(name, std::move(parameters));
}

void FirebaseManager::SendPendingUserProperties() {
    auto pending = std::move(FIFOProperties);
    FIFOProperties.clear();
    for (const auto& [property, value] : pending) BackendAnalytics::Get().SetUserProperty(property, value);
}

void FirebaseManager::ResetStatics() {
    analyticsInitialized = false;
    FIFOEvents.clear();
    FIFOProperties.clear();
    UserID.clear();
}

NH_REGISTER_COMPONENT(FirebaseManager);

}  // namespace Brackenfold::CentrilizedManager
