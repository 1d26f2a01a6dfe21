/*
 * Plays a store that goes from uninitialized through initializing to initialized, and then sells
 * the products it was given. Initialize and PurchaseProduct decide the outcome when called, but
 * change the state for a success only when the callback is delivered. RecordOf builds the product
 * record that both Product and PurchaseProduct hand out. One non-recursive mutex guards all state
 * and is released before any game callback runs, so callbacks may call back into the store.
 */
#include "platform/sdk/InAppStore.h"

#include <algorithm>

#include "platform/system/NumberFormat.h"

namespace platform::sdk {

InAppStore& InAppStore::Get() {
    static InAppStore instance;
    return instance;
}

void InAppStore::Initialize(const std::vector<std::string>& productIds, std::function<void()> onInitialized,
                            std::function<void(const std::string&)> onFailed) {
    std::string ids;
    // Joins the identifiers for the log: "a" and "b" become "a,b".
    for (const auto& id : productIds) ids += (ids.empty() ? "" : ",") + id;
    Record("Initialize", {ids});
    CallbackThread thread;
    {
        std::lock_guard lock(_mutex);
        // An ignored call returns before a scripted answer is taken, so that answer remains for a
        // later request. After a failed initialization both flags are false, and a new call with
        // other products is accepted.
        if (_initialized || _initializing) return;
        _initializing = true;
        _productIds = productIds;
        // Copied at request time: a later SetCallbackThread does not move a callback that is
        // already pending.
        thread = _thread;
    }
    const Answer answer = Answers().Next("Initialize");
    Deliver("Initialize", thread, [this, answer, onInitialized = std::move(onInitialized), onFailed = std::move(onFailed)] {
        {
            // The flags settle before the callback runs, so onInitialized can buy at once without
            // being refused.
            std::lock_guard lock(_mutex);
            _initializing = false;
            _initialized = answer.success;
        }
        if (answer.success) {
            if (onInitialized) onInitialized();
        } else if (onFailed) {
            onFailed(answer.message);
        }
    }, answer.delaySeconds);
}

bool InAppStore::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

bool InAppStore::IsInitializing() const {
    std::lock_guard lock(_mutex);
    return _initializing;
}

std::optional<StoreProduct> InAppStore::Product(const std::string& productId) const {
    std::lock_guard lock(_mutex);
    if (!_initialized || std::find(_productIds.begin(), _productIds.end(), productId) == _productIds.end()) return std::nullopt;
    return RecordOf(productId, true);
}

StoreProduct InAppStore::RecordOf(const std::string& productId, bool available) const {
    // The defaults: no transaction or receipt yet, the product identifier as catalog id, and a
    // price of "0" in "USD".
    StoreProduct p{productId, {}, {}, available, productId, "0", "USD"};
    auto details = std::find_if(_details.begin(), _details.end(), [&](const auto& d) { return d.first == productId; });
    // Details set by a test win as a whole, and the catalog is not consulted: a product with
    // details of "4.49" "EUR" keeps them even if its catalog entry says 4.99.
    if (details != _details.end()) {
        p.catalogId = details->second.catalogId;
        p.localizedPrice = details->second.localizedPrice;
        p.isoCurrencyCode = details->second.isoCurrencyCode;
        return p;
    }
    // Otherwise the first catalog entry with this id supplies the price; the currency stays "USD"
    // because googlePrice is in dollars.
    for (const ProductCatalogItem& item : _catalog)
        if (item.id == p.catalogId) {
            p.localizedPrice = platform::ToString(item.googlePrice);
            break;
        }
    return p;
}

std::vector<ProductCatalogItem> InAppStore::DefaultCatalog() const {
    std::lock_guard lock(_mutex);
    return _catalog;
}

void InAppStore::SetDefaultCatalog(std::vector<ProductCatalogItem> items) {
    std::lock_guard lock(_mutex);
    _catalog = std::move(items);
}

void InAppStore::SetProductDetails(const std::string& productId, std::string catalogId, std::string localizedPrice,
                                   std::string isoCurrencyCode) {
    std::lock_guard lock(_mutex);
    // Drops earlier details first, since RecordOf stops at the first match and would otherwise
    // keep returning the old ones.
    std::erase_if(_details, [&](const auto& d) { return d.first == productId; });
    _details.emplace_back(productId, Details{std::move(catalogId), std::move(localizedPrice), std::move(isoCurrencyCode)});
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC 12 reports an overlapping copy inside std::string's own code that cannot happen (-Wrestrict, Release only).
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void InAppStore::PurchaseProduct(const std::string& productId, Success onSuccess, Failure onFailure) {
    Record("PurchaseProduct", {productId});
    // A refused purchase reports this bare record, with only the product identifier filled in.
    StoreProduct record{productId, {}, {}, false};
    std::string refusal;
    CallbackThread thread;
    {
        std::lock_guard lock(_mutex);
        thread = _thread;
        if (!_initialized) refusal = "PurchasingUnavailable";
        else if (std::find(_productIds.begin(), _productIds.end(), productId) == _productIds.end())
            refusal = "ProductUnavailable";
        else record = RecordOf(productId, true);
    }
    // A refusal leaves the scripted "Purchase" answers untouched, so they still apply to the next
    // purchase the store accepts.
    if (!refusal.empty()) {
        Deliver("PurchaseFailed", thread, [record, refusal, onFailure = std::move(onFailure)] {
            if (onFailure) onFailure(record, refusal);
        });
        return;
    }
    const Answer answer = Answers().Next("Purchase");
    if (!answer.success) {
        const std::string description = answer.message.empty() ? "UserCancelled" : answer.message;
        Deliver("PurchaseFailed", thread, [record, description, onFailure = std::move(onFailure)] {
            if (onFailure) onFailure(record, description);
        }, answer.delaySeconds);
        return;
    }
    Deliver("PurchaseSucceeded", thread, [this, record, onSuccess = std::move(onSuccess)]() mutable {
        {
            std::lock_guard lock(_mutex);
            // Numbers are given at delivery, not at request: if the first purchase is delayed and
            // the second is not, the second becomes "T1". Until then the purchase is missing from
            // Purchases too. The lambda is mutable because it completes its own copy of the
            // record.
            record.transactionId = "T" + std::to_string(++_transactions);
            record.receipt = "{\"Store\":\"StandIn\",\"TransactionID\":\"" + record.transactionId + "\"}";
            _purchases.push_back(record);
        }
        if (onSuccess) onSuccess(record);
    }, answer.delaySeconds);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void InAppStore::SetCallbackThread(CallbackThread thread) {
    std::lock_guard lock(_mutex);
    _thread = thread;
}

std::vector<StoreProduct> InAppStore::Purchases() const {
    std::lock_guard lock(_mutex);
    return _purchases;
}

void InAppStore::Reset() {
    StandIn::Reset();
    std::lock_guard lock(_mutex);
    _productIds.clear();
    _initialized = false;
    _initializing = false;
    _transactions = 0;
    _thread = CallbackThread::Main;
    _purchases.clear();
    _catalog.clear();
    _details.clear();
}

}  // namespace platform::sdk
