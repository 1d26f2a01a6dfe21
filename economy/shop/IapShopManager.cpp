/*
 * Prepares the shop's products at start, readies the store and turns each store purchase into
 * callbacks, events and listener calls. The start-up coroutine collects the products from the
 * catalogs, prepares them, initializes the store with their identifiers and waits until it is
 * ready. From then on ProcessPurchase can succeed; before that it fails at once. It does not claim
 * the product itself: granting is left to the success callback, the events or the listeners.
 */
#include "economy/shop/IapShopManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/shop/IIapPurchaseListener.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

namespace Fennmoor::Nookhaven {

using platform::sdk::InAppStore;
using platform::sdk::StoreProduct;

NH_REGISTER_COMPONENT(IapShopManager);

void IapShopManager::InitializeSingleton() { StartCoroutine(StartUp()); }

// Flattens the catalogs into product and catalog pairs, in catalog order. A missing group gives an
// empty list, a null catalog is passed over silently, and a product listed in two catalogs appears
// twice.
std::vector<IapShopManager::Entry> IapShopManager::CatalogProducts() {
    std::vector<Entry> products;
    CatalogGroup* group = _products.Get();
    if (!group) {
        platform::Log::Error("[IapShopManager] No shop catalogs are set; the shop has no products.");
        return products;
    }
    for (ProductsCatalogData* catalog : group->Catalogs()) {
        if (!catalog) continue;
        for (ICatalogable* item : catalog->Products()) {
            // The cast also yields null for a null item, so empty entries and entries of another
            // type both end in the error branch.
            if (auto* product = dynamic_cast<IapProduct*>(item)) products.push_back({product, catalog});
            else
                platform::Log::Error("[IapShopManager] The shop catalog " + catalog->Name() +
                                     (item ? " lists an entry that is not a shop product" : " has an empty entry") +
                                     "; it is skipped.");
        }
    }
    return products;
}

platform::Routine IapShopManager::StartUp() {
    co_await platform::WaitForEndOfFrame{};
    const std::vector<Entry> prepared = CatalogProducts();
    // Preparation comes before the wait for the store, so the products are usable even while the
    // store is not.
    for (const Entry& p : prepared) p.product->PreInitialize(p.catalog);
    _prepared = true;

    // The store is told which products it sells, unless it is already being readied.
    InAppStore& store = InAppStore::Get();
    // Offers without a store identifier are left out, and shared identifiers are sent once: two
    // offers on gemspack1 produce one entry.
    if (!store.IsInitialized() && !store.IsInitializing()) {
        std::vector<std::string> ids;
        for (const Entry& p : prepared)
            if (p.product->Product() != IAP_Product::None) {
                std::string id = ProductIdentifier(p.product->Product());
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
            }
        store.Initialize(ids, nullptr, [](const std::string& reason) {
            platform::Log::Error("[IapShopManager] The store could not be initialized: " + reason);
        });
    }
    // A failed initialization is only logged, so the coroutine stays here until the store reports
    // itself initialized.
    co_await platform::WaitUntil{[] { return InAppStore::Get().IsInitialized(); }};
    _storeReady = true;
    StoreBecameReady.Raise();

    // A bundle the player completed while its product was not yet watching pays the product now.
    for (const Entry& p : prepared) {
        FurnitureSkinBundle* bundle = p.product->RewardableData().RewardData().SkinBundle();
        if (bundle && bundle->IsPurchased() && p.product->IsAvailable()) p.product->Claim(platform::Vector2{}, true);
    }
}

// PurchaseStarted is raised before the checks, so even a refused purchase goes through the failure
// path and ends with PurchaseFinished.
void IapShopManager::ProcessPurchase(IapProduct* product, StoreCallback successCallback, StoreCallback failCallback) {
    PurchaseStarted.Invoke();
    platform::Ref<IapShopManager> self(this);
    platform::Ref<IapProduct> productRef(product);
    const std::string id = product ? ProductIdentifier(product->Product()) : "None";
    // One answer per purchase, on the main thread.
    auto ended = std::make_shared<bool>(false);
    // The flag is shared because this lambda is copied into both store callbacks; a plain bool
    // would be separate in each copy. The caller's callback runs first, even when the manager is
    // gone, and the manager is tested afterwards because its events and listeners need it alive.
    auto finish = [self, productRef, ended, successCallback, failCallback](bool success, StoreProduct record) {
        if (*ended) {
            platform::Log::Error("[IapShopManager] The store answered the purchase of " + record.definitionId +
                                 " a second time; the answer is ignored.");
            return;
        }
        *ended = true;
        if (success) {
            if (successCallback) successCallback(record);
            if (!self) return;
            self->PurchaseSuceeded.Invoke();
            self->PurchaseFinished.Invoke();
            self->NotifyListeners(record, productRef.Get());
        } else {
            if (failCallback) failCallback(record);
            if (!self) return;
            self->PurchaseFailed.Invoke();
            self->PurchaseFinished.Invoke();
        }
    };
    // Store answers may arrive on another thread. Passing them to the main thread also keeps the
    // flag above free of locking.
    auto onMain = [finish](bool success, StoreProduct record) {
        if (platform::MainThread::IsMainThread()) finish(success, std::move(record));
        else platform::MainThread::Post([finish, success, record = std::move(record)] { finish(success, record); });
    };

    InAppStore& store = InAppStore::Get();
    if (!product || !store.IsInitialized()) {
        platform::Log::Error(product ? "[IapShopManager] The store is not ready; the purchase of " + id + " fails."
                                     : std::string("[IapShopManager] A purchase of no product fails."));
        // This failure is delivered before ProcessPurchase returns, so callers must be ready for
        // their callback during the call.
        finish(false, StoreProduct{id, {}, {}, false});
        return;
    }
    store.PurchaseProduct(
        id, [onMain](const StoreProduct& record) { onMain(true, record); },
        [onMain, id](const StoreProduct& record, const std::string& description) {
            platform::Log::Warning("[IapShopManager] The purchase of " + id + " failed: " + description);
            onMain(false, record);
        });
}

bool IapShopManager::Listener::IsGone() const { return !listener || (object.WasDestroyed()); }

// Null and repeated listeners are ignored. An entry whose object was destroyed does not count as a
// repeat, so a new listener at the same address is still added.
void IapShopManager::AddListener(IIapPurchaseListener* listener) {
    if (!listener) return;
    for (const Listener& l : _listeners)
        if (l.listener == listener && !l.IsGone()) return;
    Listener entry;
    entry.listener = listener;
    // A listener that is not an engine object gets null here, so its destruction cannot be noticed
    // and it has to remove itself first.
    entry.object = dynamic_cast<platform::Object*>(listener);
    _listeners.push_back(entry);
}

void IapShopManager::RemoveListener(IIapPurchaseListener* listener) {
    std::erase_if(_listeners, [listener](const Listener& l) { return l.listener == listener; });
}

void IapShopManager::NotifyListeners(const StoreProduct& storeProduct, IapProduct* product) {
    std::erase_if(_listeners, [](const Listener& l) { return l.IsGone(); });
    // Iterates over a copy because a listener may add or remove others while it is called, which
    // would invalidate the loop. One added meanwhile first hears the next purchase, and each is
    // checked again in case an earlier call destroyed it.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& l : listeners)
        if (!l.IsGone()) l.listener->OnPurchaseCompleted(storeProduct, product);
}

// The keys must match the scene content letter for letter, including the spelling of
// PurchaseSuceeded.
void IapShopManager::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.ReadAsset("_products", _products);
    r.ReadEvent("PurchaseStarted", PurchaseStarted);
    r.ReadEvent("PurchaseSuceeded", PurchaseSuceeded);
    r.ReadEvent("PurchaseFailed", PurchaseFailed);
    r.ReadEvent("PurchaseFinished", PurchaseFinished);
}

}  // namespace Fennmoor::Nookhaven
