#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// An advertising-revenue report handed to an attribution service.
struct AdRevenueReport {
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementName;
    std::string adType;
};

// A store purchase handed to an attribution service.
struct PurchaseReport {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;
    std::string transactionId;
    std::string receipt;
    std::string signature;
};

enum class AppStore { Unspecified, GooglePlay, AppStore };

// An install-attribution service: started with its key, told whether the player may be tracked, and
// given events, advertising revenue and purchases. It answers nothing; every call is recorded. The game
// uses two of them (First and Second). Calls may come from any thread.
class Attribution : public StandIn {
public:
    static Attribution& First();
    static Attribution& Second();

    void Start(const std::string& sdkKey);  // gets the instance for the key
    void SetAppStore(AppStore store);
    void OptIn();
    void OptOut();
    // Opts in or out by the answer of the advertising consent form.
    void OptInOutUsingConsentForm();
    void Connect();
    void StopTracking();
    void ResumeTracking();
    // Lets the service hear the mediation service's impression revenue by itself.
    void SubscribeAdRevenue(const std::string& source);
    void ReportAdRevenue(const AdRevenueReport& report);
    void TrackEvent(const std::string& name);
    void ReportPurchase(const PurchaseReport& report);

    // ---- for tests ----
    std::optional<std::string> SdkKey() const;
    std::optional<bool> OptedIn() const;  // none before OptIn or OptOut
    bool TrackingStopped() const;
    bool Connected() const;
    AppStore Store() const;

    void Reset() override;

private:
    explicit Attribution(std::string name) : StandIn(std::move(name)) {}
    mutable std::mutex _mutex;
    std::optional<std::string> _key;
    std::optional<bool> _optedIn;
    bool _stopped = false;
    bool _connected = false;
    AppStore _store = AppStore::Unspecified;
};

}  // namespace platform::sdk
