#include "services/analytics/BFAnalyticsAdapter.h"

#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/NumberFormat.h"
#include "services/analytics/CCPA.h"
#include "services/analytics/FirebaseManager.h"

using Brackenfold::CentrilizedManager::AnalyticsParameter;
using Brackenfold::CentrilizedManager::FirebaseManager;

bool BFAnalyticsAdapter::IsEnabled() { return !CCPA::isMinor(); }

void BFAnalyticsAdapter::SendEvent(const std::string& eventName) {
    if (CCPA::isMinor()) return;
    SendFirebase(eventName);
}

void BFAnalyticsAdapter::SendEvent(const std::string& eventName, const Data& data) {
    if (CCPA::isMinor()) return;
    SendFirebase(eventName, data);
}

void BFAnalyticsAdapter::SendFirebase(const std::string& eventName) {
    if (UsesFirebase()) FirebaseManager::SendEvents(eventName);
}

void BFAnalyticsAdapter::SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers) {
    for (AnalyticProviders provider : providers) {
        switch (provider) {
            case AnalyticProviders::Engine: platform::Log::Warning("Engine Analytics is not supported at the moment"); break;
            case AnalyticProviders::Firebase: SendFirebase(eventName); break;
            case AnalyticProviders::IronSource: platform::Log::Warning("IronSource Analytics is not supported at the moment"); break;
            default: throw std::out_of_range("[BFAnalyticsAdapter] The analytics provider " + std::to_string(static_cast<int32_t>(provider)) + " does not exist.");
        }
    }
}

void BFAnalyticsAdapter::SendFirebase(const std::string& eventName, const Data& data) {
    if (!UsesFirebase()) return;
    std::vector<AnalyticsParameter> parameters;
    parameters.reserve(data.size());
    for (const auto& [name, value] : data) {
        if (name.empty()) continue;
        std::string text = std::visit(
            [](const auto& v) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
                else return platform::ToString(v);
            },
            value);
        parameters.push_back({name, std::move(text)});
    }
    FirebaseManager::SendEvents(eventName, parameters);
}

void BFAnalyticsAdapter::TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName, const std::string& adFormat,
                                                double revenue, const std::string& adName) {
    try {
        platform::MainThread::Post([=] {
            platform::Log::Info(std::string(AdImpressionEvent) + " " + adSource + " " + placementName + " " + adFormat + " " +
                                platform::ToString(revenue) + " " + adName);
            platform::Preferences::SetInt(TotalAdsWatchedProp, platform::Preferences::GetInt(TotalAdsWatchedProp, 0) + 1);
            if (!UsesFirebase()) return;
            FirebaseManager::SendEvents(AdImpressionEvent, {{"ad_platform", std::string("IronSource")},
                                                            {"ad_source", adSource},
                                                            {"placement_name", placementName},
                                                            {"ad_format", adFormat},
                                                            {"currency", std::string("USD")},
                                                            {"value", revenue},
                                                            {"ad_name", adName}});
        });
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[BFAnalyticsAdapter] The impression report could not be handed to the main thread: ") + e.what());
    }
}

void BFAnalyticsAdapter::Deserialize(platform::SceneReader& reader) { reader.Read("usesFirebaseAnalytics", usesFirebaseAnalytics); }

void BFAnalyticsAdapter::Awake() {
    if (_instance && _instance.Get() != this) {
        platform::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    platform::Object::DontDestroyOnLoad(gameObject());
}

NH_REGISTER_COMPONENT(BFAnalyticsAdapter);
