/*
 * Plays a remote offerwall in-process. Apart from placement creation, which returns its result
 * directly, a request is recorded, takes its next scripted Answer at the call, and posts the
 * outcome as a delayed main-thread callback that raises an event. Connection and balance therefore
 * change at delivery, not at the call. _mutex guards the wall's state but is released before
 * events are raised, because handlers may call back into the wall.
 */
#include "platform/sdk/Offerwall.h"

namespace platform::sdk {

Offerwall& Offerwall::Get() {
    static Offerwall instance;
    return instance;
}

void Offerwall::Connect(const std::string& sdkKey, const std::vector<std::string>& flags) {
    // The key is the first recorded argument and the flags follow in order, so Connect("key")
    // records just {"key"}.
    std::vector<std::string> args{sdkKey};
    args.insert(args.end(), flags.begin(), flags.end());
    Record("Connect", std::move(args));
    Answer a = Answers().Next("Connect");
    if (a.success) {
        Post("ConnectSucceeded", [this] {
            {
                // The flag is set before the event so that handlers already see IsConnected() as
                // true. The lock must end first: IsConnected() takes the same non-recursive mutex.
                std::lock_guard lock(_mutex);
                _connected = true;
            }
            ConnectSucceeded.Raise();
        }, a.delaySeconds);
    } else {
        Post("ConnectFailed", [this, a] { ConnectFailed.Raise(a.code, a.message); }, a.delaySeconds);
    }
}

bool Offerwall::IsConnected() const {
    std::lock_guard lock(_mutex);
    return _connected;
}

std::shared_ptr<OfferwallPlacement> Offerwall::CreatePlacement(const std::string& name) {
    Record("CreatePlacement", {name});
    // Takes one scripted answer at once and looks only at its success, so no callback delivery is
    // needed before the result can be used.
    if (!Answers().Next("CreatePlacement").success) return nullptr;
    // Must be owned by a shared_ptr: RequestContent and ShowContent call shared_from_this, which
    // throws without one.
    return std::make_shared<OfferwallPlacement>(*this, name);
}

// Balance, award and spend share this path and differ in the sign of delta: with a balance of 40,
// SpendCurrency(15) passes -15 and reports 25. A failure leaves the balance alone. Both events are
// captured by reference, so they must outlive the callback; the members passed here belong to the
// static instance.
void Offerwall::Respond(const char* operation, int delta, Event<const std::string&, int>& ok, Event<const std::string&>& failed) {
    Answer a = Answers().Next(operation);
    if (!a.success) {
        Post(std::string(operation) + "Failed", [&failed, a] { failed.Raise(a.message); }, a.delaySeconds);
        return;
    }
    Post(operation, [this, delta, &ok] {
        // Name and balance are copied under one lock, so the event reports a matching pair after
        // the lock is gone.
        std::string name;
        int balance;
        {
            std::lock_guard lock(_mutex);
            _balance += delta;
            name = _currencyName;
            balance = _balance;
        }
        ok.Raise(name, balance);
    }, a.delaySeconds);
}

void Offerwall::GetCurrencyBalance() {
    Record("GetCurrencyBalance");
    Respond("GetCurrencyBalance", 0, CurrencyBalance, CurrencyBalanceFailed);
}

void Offerwall::AwardCurrency(int amount) {
    Record("AwardCurrency", {std::to_string(amount)});
    Respond("AwardCurrency", amount, CurrencyAwarded, CurrencyAwardFailed);
}

void Offerwall::SpendCurrency(int amount) {
    Record("SpendCurrency", {std::to_string(amount)});
    Respond("SpendCurrency", -amount, CurrencySpent, CurrencySpendFailed);
}

void Offerwall::SetCurrency(std::string name, int balance) {
    std::lock_guard lock(_mutex);
    _currencyName = std::move(name);
    _balance = balance;
}

int Offerwall::Balance() const {
    std::lock_guard lock(_mutex);
    return _balance;
}

void Offerwall::SetContentAvailable(bool available) {
    std::lock_guard lock(_mutex);
    _contentAvailable = available;
}

void Offerwall::SimulateEarnedCurrency(int amount) {
    // Only announces the amount; _balance is not changed. The name is read at delivery, so a
    // SetCurrency made before then shows in the event.
    Post("CurrencyEarned", [this, amount] {
        std::string name;
        {
            std::lock_guard lock(_mutex);
            name = _currencyName;
        }
        CurrencyEarned.Raise(name, amount);
    });
}

void Offerwall::SimulateContentDismissed(const std::shared_ptr<OfferwallPlacement>& placement) {
    // The captured shared_ptr keeps the placement alive until delivery, even if the caller drops
    // its own.
    Post("ContentDismissed", [this, placement] { ContentDismissed.Raise(*placement); });
}

void Offerwall::SimulatePurchaseRequest(const std::shared_ptr<OfferwallPlacement>& placement, std::string productId) {
    Post("PurchaseRequested", [this, placement, productId] {
        // The request is built at delivery and lasts only for the Raise. A handler that copies it
        // still shares the same completed flag.
        PurchaseRequested.Raise(*placement, OfferwallActionRequest{"purchase", "token"}, productId);
    });
}

void Offerwall::SimulateRewardRequest(const std::shared_ptr<OfferwallPlacement>& placement, std::string itemId, int quantity) {
    Post("RewardRequested", [this, placement, itemId, quantity] {
        RewardRequested.Raise(*placement, OfferwallActionRequest{"reward", "token"}, itemId, quantity);
    });
}

void Offerwall::Reset() {
    // Clears the recorded calls and scripted answers; the events and the wall's own state follow.
    // Callbacks already queued are not removed here, which is why the new-world hook clears them
    // before it calls ResetAll.
    StandIn::Reset();
    ConnectSucceeded.Clear();
    ConnectFailed.Clear();
    RequestSucceeded.Clear();
    RequestFailed.Clear();
    ContentReady.Clear();
    ContentShown.Clear();
    ContentDismissed.Clear();
    PurchaseRequested.Clear();
    RewardRequested.Clear();
    CurrencyBalance.Clear();
    CurrencyBalanceFailed.Clear();
    CurrencyAwarded.Clear();
    CurrencyAwardFailed.Clear();
    CurrencySpent.Clear();
    CurrencySpendFailed.Clear();
    CurrencyEarned.Clear();
    std::lock_guard lock(_mutex);
    _connected = false;
    _contentAvailable = true;
    _currencyName = "Gems";
    _balance = 0;
}

void OfferwallPlacement::RequestContent() {
    _owner.Record("Placement.RequestContent", {_name});
    Answer a = _owner.Answers().Next("RequestContent");
    auto self = shared_from_this();
    if (!a.success) {
        _owner.Post("RequestFailed", [self, a] {
            // A failed request also withdraws content that an earlier request had found.
            self->_contentAvailable = false;
            self->_owner.RequestFailed.Raise(*self, a.message);
        }, a.delaySeconds);
        return;
    }
    bool content;
    {
        std::lock_guard lock(_owner._mutex);
        // Availability is fixed at the call, not at delivery, so a later SetContentAvailable
        // affects only later requests.
        content = _owner._contentAvailable;
    }
    _owner.Post("RequestSucceeded", [self, content] {
        self->_contentAvailable = content;
        self->_owner.RequestSucceeded.Raise(*self);
        // ContentReady follows RequestSucceeded only when there is content; an empty answer still
        // counts as a successful request.
        if (content) self->_owner.ContentReady.Raise(*self);
    }, a.delaySeconds);
}

void OfferwallPlacement::ShowContent() {
    _owner.Record("Placement.ShowContent", {_name});
    // The flag is set when a request's callback is delivered, so showing before that is recorded
    // but raises nothing.
    if (!_contentAvailable) return;
    auto self = shared_from_this();
    _owner.Post("ContentShown", [self] { self->_owner.ContentShown.Raise(*self); });
}

}  // namespace platform::sdk
