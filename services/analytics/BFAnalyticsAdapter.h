#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/popups/AnalyticsSink.h"

// The analytics facade of the game: every subsystem reports its named events here. Nothing leaves it for a
// player who counts as a minor; events go to the sink FirebaseManager::SendEvents, which adds the common
// parameters and holds them until the backend is ready. One adapter lives from the first scene on.
class BFAnalyticsAdapter : public platform::Behaviour {
public:
    using Value = Brackenfold::CentrilizedManager::AnalyticsSink::Value;
    // The parameters of an event in the order given (a dictionary from name to value).
    using Data = Brackenfold::CentrilizedManager::AnalyticsSink::Data;

    // A scene setting: when off, no event leaves the adapter.
    bool usesFirebaseAnalytics = false;

    static BFAnalyticsAdapter* Instance() { return _instance.Get(); }
    // True when the player does not count as a minor.
    static bool IsEnabled();

    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, const Data& data);
    static void SendFirebase(const std::string& eventName);
    // The event without parameters, to each provider in order: Firebase sends it, the others log that they
    // are not supported. A value outside the enumeration throws std::out_of_range and ends the walk.
    static void SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers);
    // One text parameter per entry, in order, holding the value's text ("True"/"False" for flags); an entry
    // with an empty name is left out.
    static void SendFirebase(const std::string& eventName, const Data& data);

    // The impression report of the mediation service; may be called from the service's own thread. It
    // counts the impression in "Analytics.User.Total_Ads_Watched" (also for a minor) and sends
    // "ad_impression", on the main thread.
    static void TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName, const std::string& adFormat, double revenue,
                                       const std::string& adName);

    static constexpr const char* TotalAdsWatchedProp = "Analytics.User.Total_Ads_Watched";
    static constexpr const char* AdImpressionEvent = "ad_impression";

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    static bool UsesFirebase() { return _instance && _instance->usesFirebaseAnalytics; }
    static inline platform::Ref<BFAnalyticsAdapter> _instance;
};
