#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/StandIn.h"

namespace platform::sdk {

// The store's record of one product, as it hands it to its callbacks.
struct StoreProduct {
    std::string definitionId;   // the game's product identifier
    std::string transactionId;  // set for a completed purchase
    std::string receipt;        // the store's receipt of that purchase (the stand-in's own text)
    bool availableToPurchase = false;
};

// The platform's in-app store: it is initialized with the game's product identifiers, then sells them.
// Every request ends in exactly one of its two callbacks, on the thread chosen for the store's callbacks
// (the main thread unless a test chooses a worker). A real store's purchase is only as good as its
// receipt; this stand-in's success is what the test scripted.
class InAppStore : public StandIn {
public:
    using Success = std::function<void(const StoreProduct&)>;
    using Failure = std::function<void(const StoreProduct&, const std::string& description)>;

    static InAppStore& Get();

    // Answered as scripted under "Initialize" (default success at once). A second call while the first is
    // pending or done is ignored.
    void Initialize(const std::vector<std::string>& productIds, std::function<void()> onInitialized = {},
                    std::function<void(const std::string&)> onFailed = {});
    bool IsInitialized() const;
    bool IsInitializing() const;
    // The record of a product the store knows; none for an identifier it was not initialized with.
    std::optional<StoreProduct> Product(const std::string& productId) const;

    // Buys one product: answered as scripted under "Purchase" (default success at once). Fails at once,
    // without a scripted answer, while the store is not initialized and for a product it does not know.
    void PurchaseProduct(const std::string& productId, Success onSuccess, Failure onFailure);

    // ---- for tests ----
    void SetCallbackThread(CallbackThread thread);
    // Purchases completed so far, in order.
    std::vector<StoreProduct> Purchases() const;

    void Reset() override;

private:
    InAppStore() : StandIn("InAppStore") {}
    mutable std::mutex _mutex;
    std::vector<std::string> _productIds;
    bool _initialized = false;
    bool _initializing = false;
    int _transactions = 0;
    CallbackThread _thread = CallbackThread::Main;
    std::vector<StoreProduct> _purchases;
};

}  // namespace platform::sdk
