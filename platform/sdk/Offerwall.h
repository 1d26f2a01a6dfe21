#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/StandIn.h"
#include "platform/system/Event.h"

namespace platform::sdk {

class Offerwall;

// One named placement of the offerwall service (the wall itself is "offerwall_unit" in the game).
class OfferwallPlacement : public std::enable_shared_from_this<OfferwallPlacement> {
public:
    OfferwallPlacement(Offerwall& owner, std::string name) : _owner(owner), _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    // Asks for content: answered as scripted under "RequestContent" (default success with content).
    void RequestContent();
    bool IsContentAvailable() const { return _contentAvailable; }
    bool IsContentReady() const { return _contentAvailable; }
    // Shows the content: shown, then (when the test dismisses it) dismissed.
    void ShowContent();

private:
    friend class Offerwall;
    Offerwall& _owner;
    std::string _name;
    bool _contentAvailable = false;
};

// A request of the wall that the game must report as completed (purchase or reward request).
struct OfferwallActionRequest {
    std::string requestId;
    std::string token;
    std::shared_ptr<bool> completed = std::make_shared<bool>(false);
    void Completed() const { *completed = true; }
};

// The offerwall service: connection, placements, the wall and the virtual currency earned there. Its
// events arrive on the main thread.
class Offerwall : public StandIn {
public:
    static Offerwall& Get();

    Event<> ConnectSucceeded;
    Event<int, const std::string&> ConnectFailed;  // code, message
    Event<OfferwallPlacement&> RequestSucceeded;
    Event<OfferwallPlacement&, const std::string&> RequestFailed;
    Event<OfferwallPlacement&> ContentReady;
    Event<OfferwallPlacement&> ContentShown;
    Event<OfferwallPlacement&> ContentDismissed;
    Event<OfferwallPlacement&, const OfferwallActionRequest&, const std::string&> PurchaseRequested;  // product id
    Event<OfferwallPlacement&, const OfferwallActionRequest&, const std::string&, int> RewardRequested;  // item, quantity
    Event<const std::string&, int> CurrencyBalance;       // currency name, balance
    Event<const std::string&> CurrencyBalanceFailed;
    Event<const std::string&, int> CurrencyAwarded;
    Event<const std::string&> CurrencyAwardFailed;
    Event<const std::string&, int> CurrencySpent;
    Event<const std::string&> CurrencySpendFailed;
    Event<const std::string&, int> CurrencyEarned;        // currency name, amount

    // Connects as scripted under "Connect" (default success at once).
    void Connect(const std::string& sdkKey, const std::vector<std::string>& flags = {});
    bool IsConnected() const;
    // A placement by name; none when scripted to refuse ("CreatePlacement" failure).
    std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name);
    void GetCurrencyBalance();
    void AwardCurrency(int amount);
    void SpendCurrency(int amount);

    // ---- for tests ----
    void SetCurrency(std::string name, int balance);
    int Balance() const;
    void SetContentAvailable(bool available);
    void SimulateEarnedCurrency(int amount);
    void SimulateContentDismissed(const std::shared_ptr<OfferwallPlacement>& placement);
    void SimulatePurchaseRequest(const std::shared_ptr<OfferwallPlacement>& placement, std::string productId);
    void SimulateRewardRequest(const std::shared_ptr<OfferwallPlacement>& placement, std::string itemId, int quantity);

    void Reset() override;

private:
    friend class OfferwallPlacement;
    Offerwall() : StandIn("Offerwall") {}
    void Post(std::string_view name, std::function<void()> fn, double delay = 0) {
        Deliver(name, CallbackThread::Main, std::move(fn), delay);
    }
    void Respond(const char* operation, int delta, Event<const std::string&, int>& ok, Event<const std::string&>& failed);
    mutable std::mutex _mutex;
    bool _connected = false;
    bool _contentAvailable = true;
    std::string _currencyName = "Gems";
    int _balance = 0;
};

}  // namespace platform::sdk
