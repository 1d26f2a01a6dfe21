#include "platform/sdk/InAppStore.h"

#include <algorithm>

namespace platform::sdk {

InAppStore& InAppStore::Get() {
    static InAppStore instance;
    return instance;
}

void InAppStore::Initialize(const std::vector<std::string>& productIds, std::function<void()> onInitialized,
                            std::function<void(const std::string&)> onFailed) {
    std::string ids;
    for (const auto& id : productIds) ids += (ids.empty() ? "" : ",") + id;
    Record("Initialize", {ids});
    CallbackThread thread;
    {
        std::lock_guard lock(_mutex);
        if (_initialized || _initializing) return;
        _initializing = true;
        _productIds = productIds;
        thread = _thread;
    }
    const Answer answer = Answers().Next("Initialize");
    Deliver("Initialize", thread, [this, answer, onInitialized = std::move(onInitialized), onFailed = std::move(onFailed)] {
        {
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
    return StoreProduct{productId, {}, {}, true};
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC 12 reports an overlapping copy inside std::string's own code that cannot happen (-Wrestrict, Release only).
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void InAppStore::PurchaseProduct(const std::string& productId, Success onSuccess, Failure onFailure) {
    Record("PurchaseProduct", {productId});
    StoreProduct record{productId, {}, {}, false};
    std::string refusal;
    CallbackThread thread;
    {
        std::lock_guard lock(_mutex);
        thread = _thread;
        if (!_initialized) refusal = "PurchasingUnavailable";
        else if (std::find(_productIds.begin(), _productIds.end(), productId) == _productIds.end())
            refusal = "ProductUnavailable";
        else record.availableToPurchase = true;
    }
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
}

}  // namespace platform::sdk
