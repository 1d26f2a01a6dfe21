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
    std::string definitionId;   // the game's product identifier (the store-specific id)
    std::string transactionId;  // set for a completed purchase
    std::string receipt;        // the store's receipt of that purchase (the stand-in's own text)
    bool availableToPurchase = false;
    std::string catalogId;       // the product's id in the store package's product catalog
    std::string localizedPrice;  // the store's price in its currency, as decimal text ("4.99")
    std::string isoCurrencyCode; // that price's currency ("USD")
};

// One entry of the store package's default product catalog.
struct ProductCatalogItem {
    std::string id;
    int applePriceTier = 0;  // the iPhone store's price tier
    double googlePrice = 0;  // the Android store's price in US dollars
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

    // The store package's default product catalog, in its order (empty until a test sets one).
    std::vector<ProductCatalogItem> DefaultCatalog() const;

    // ---- for tests ----
    void SetCallbackThread(CallbackThread thread);
    void SetDefaultCatalog(std::vector<ProductCatalogItem> items);
    // What the store tells of a product: its catalog id (by default the product identifier) and its price
    // (by default the catalog entry's Android price in "USD", else "0").
    void SetProductDetails(const std::string& productId, std::string catalogId, std::string localizedPrice,
                           std::string isoCurrencyCode);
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
    std::vector<ProductCatalogItem> _catalog;
    struct Details {
        std::string catalogId, localizedPrice, isoCurrencyCode;
    };
    std::vector<std::pair<std::string, Details>> _details;
    // The record of a product the store was initialized with (under _mutex).
    StoreProduct RecordOf(const std::string& productId, bool available) const;
};

}  // namespace platform::sdk
