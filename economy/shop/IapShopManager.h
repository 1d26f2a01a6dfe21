#pragma once
#include <functional>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace platform::sdk {
struct StoreProduct;
}

namespace Fennmoor::Nookhaven {

class IapProduct;
class IIapPurchaseListener;

// The shop: it holds the shop's catalogs, prepares every product one frame after the scene starts, runs
// purchases through the platform's in-app store and tells its listeners of each completed one. Once the
// store is ready, a product whose skin bundle the player already completed is claimed for them.
//
// The store's callbacks reach the shop on the main thread (a callback from another thread is handed
// over), and each purchase ends once: a second answer of the store for the same purchase is ignored.
// The store stand-in's success is taken as it is; a real store adapter must check the receipt first.
//
// Scene data: {"type": "IapShopManager", "_products": catalog group path, "PurchaseStarted",
// "PurchaseSuceeded", "PurchaseFailed", "PurchaseFinished": scene events}.
class IapShopManager : public Framework::Utilities::Patterns::SceneSingleton<IapShopManager> {
public:
    using StoreCallback = std::function<void(const platform::sdk::StoreProduct&)>;

    platform::SceneEvent<> PurchaseStarted;
    platform::SceneEvent<> PurchaseSuceeded;
    platform::SceneEvent<> PurchaseFailed;
    platform::SceneEvent<> PurchaseFinished;
    // Raised once, when the start-up first sees the store ready (StoreReady() is true from then on).
    platform::Event<> StoreBecameReady;

    CatalogGroup* Products() const { return _products.Get(); }
    void SetProducts(CatalogGroup* products) { _products = products; }

    // Buys the product's store identifier. Success: the caller's callback, PurchaseSuceeded,
    // PurchaseFinished, then the listeners. Failure (also at once while the store is not ready): the
    // caller's callback, PurchaseFailed, PurchaseFinished.
    void ProcessPurchase(IapProduct* product, StoreCallback successCallback, StoreCallback failCallback);

    // Adds unless present. A listener that is an engine object is dropped once it is destroyed.
    void AddListener(IIapPurchaseListener* listener);
    void RemoveListener(IIapPurchaseListener* listener);
    void NotifyListeners(const platform::sdk::StoreProduct& storeProduct, IapProduct* product);

    // Whether the start-up has prepared the products, and whether it has seen the store ready.
    bool ProductsPrepared() const { return _prepared; }
    bool StoreReady() const { return _storeReady; }

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override;

private:
    struct Listener {
        IIapPurchaseListener* listener = nullptr;
        platform::Ref<platform::Object> object;  // set when the listener is an engine object
        bool IsGone() const;
    };
    platform::Routine StartUp();
    struct Entry {
        IapProduct* product;
        platform::Object* catalog;
    };
    // The shop products listed directly by the catalogs, in order, with their catalog; other entries
    // are logged and skipped.
    std::vector<Entry> CatalogProducts();

    platform::Ref<CatalogGroup> _products;
    std::vector<Listener> _listeners;
    bool _prepared = false;
    bool _storeReady = false;
};

}  // namespace Fennmoor::Nookhaven
