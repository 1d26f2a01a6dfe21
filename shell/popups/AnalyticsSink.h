#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Port.h"
#include "platform/sdk/BackendAnalytics.h"

// The analytics providers an event can be addressed to; only Firebase delivers.
enum class AnalyticProviders : int32_t { Engine = 0, Firebase = 1, IronSource = 2 };

namespace Brackenfold::CentrilizedManager {

// Where the shell's tools report analytics: the analytics facade of the top layer (which sends nothing
// for a minor) and, straight, its backend sink (which adds the common parameters and holds events until
// analytics is ready). The services' install fills both; until then events go nowhere.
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
        bool operator==(const Functions&) const = default;
    };
    static void Install(Functions functions) { _installed.Fill(functions); }
    static Functions Installed() { return _installed.Filler(); }

    // The facade's named event.
    static void SendEvent(const std::string& eventName) {
        if (auto* f = _installed.Use(); f && f->sendEvent) f->sendEvent(eventName);
    }
    static void SendEvent(const std::string& eventName, const Data& data) {
        if (auto* f = _installed.Use(); f && f->sendEventWithData) f->sendEventWithData(eventName, data);
    }
    // The facade's event without parameters, to the chosen providers in order.
    static void SendEventTo(const std::string& eventName, const std::vector<AnalyticProviders>& providers) {
        if (auto* f = _installed.Use(); f && f->sendEventTo) f->sendEventTo(eventName, providers);
    }
    // The backend sink's event.
    static void SendEvents(const std::string& eventName, const Parameters& parameters = {}) {
        if (auto* f = _installed.Use(); f && f->sendEvents) f->sendEvents(eventName, parameters);
    }
    // The backend's analytics has started.
    static bool AnalyticsInitialized() {
        auto* f = _installed.Use();
        return f && f->analyticsInitialized && f->analyticsInitialized();
    }

private:
    static inline platform::Port<Functions> _installed{"AnalyticsSink", "services", "analytics events go nowhere"};
};

}  // namespace Brackenfold::CentrilizedManager
