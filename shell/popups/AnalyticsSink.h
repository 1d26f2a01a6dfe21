#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/BackendAnalytics.h"

// The analytics providers an event can be addressed to; only Firebase delivers.
enum class AnalyticProviders : int32_t { Engine = 0, Firebase = 1, IronSource = 2 };

namespace Brackenfold::CentrilizedManager {

// Where the shell's tools report analytics: the analytics facade of the top layer (which sends nothing
// for a minor) and, straight, its backend sink (which adds the common parameters and holds events until
// analytics is ready). The analytics service installs both at start-up; until then events go nowhere.
class AnalyticsSink {
public:
    using Value = std::variant<std::string, bool, int, int64_t, float, double>;
    // The parameters of an event in the order given (a dictionary from name to value).
    using Data = std::vector<std::pair<std::string, Value>>;
    using Parameters = std::vector<platform::sdk::EventParameter>;

    struct Functions {
        void (*sendEvent)(const std::string& eventName);
        void (*sendEventWithData)(const std::string& eventName, const Data& data);
        void (*sendEventTo)(const std::string& eventName, const std::vector<AnalyticProviders>& providers);
        void (*sendEvents)(const std::string& eventName, const Parameters& parameters);
        bool (*analyticsInitialized)();
    };
    static void Install(Functions functions) { _installed = functions; }
    static Functions Installed() { return _installed; }

    // The facade's named event.
    static void SendEvent(const std::string& eventName) {
        if (_installed.sendEvent) _installed.sendEvent(eventName);
    }
    static void SendEvent(const std::string& eventName, const Data& data) {
        if (_installed.sendEventWithData) _installed.sendEventWithData(eventName, data);
    }
    // The facade's event without parameters, to the chosen providers in order.
    static void SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers) {
        if (_installed.sendEventTo) _installed.sendEventTo(eventName, providers);
    }
    // The backend sink's event.
    static void SendEvents(const std::string& eventName, const Parameters& parameters = {}) {
        if (_installed.sendEvents) _installed.sendEvents(eventName, parameters);
    }
    // The backend's analytics has started.
    static bool AnalyticsInitialized() { return _installed.analyticsInitialized && _installed.analyticsInitialized(); }

private:
    static inline Functions _installed{};
};

}  // namespace Brackenfold::CentrilizedManager
