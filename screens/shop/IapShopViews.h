#pragma once
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/products/ProductFacets.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"

namespace Fennmoor::Nookhaven {
class IapProduct;
class IapPromo;
class ProductsCatalogData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class CatalogTabController;
class IapProductView;

// A product and its promotional twin, each on its own tile, set the first time the view is enabled.
//
// Scene data: {"type": "IapPromoView", "_promo": promo path, "_promoProductView", "_normalProductView": paths}.
class IapPromoView : public platform::Behaviour {
public:
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _isInitialized = false;
    platform::Ref<IapPromo> _promo;
    platform::Ref<IapProductView> _promoProductView;
    platform::Ref<IapProductView> _normalProductView;
};

// Of its tiles, shows only the first whose product is on offer (none when none is), again at every enable
// and every claim of one of their products.
//
// Scene data: {"type": "IapSelectorView", "_products": [paths of tiles]}.
class IapSelectorView : public platform::Behaviour {
public:
    void OnProductClaimed();

    void OnEnable() override;
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::Ref<IapProductView>> _products;
};

// The shop screen's opener: answers OpenIAPShopRequested by pushing "ShopScreen" (when it is not open) and
// selecting the request's tab (Goods on tab 1, Bundles and Boosters on tab 0). At start it moves the
// screen beside itself.
//
// Scene data: {"type": "IapShopView", "_tabController": path, "_screen": path}.
class IapShopView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* ScreenName = "ShopScreen";

    void OnOpenShopRequested(Patterns::EventBus::IEventPublisher* publisher, const Events::View::OpenIAPShopRequested& request);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<CatalogTabController> _tabController;
    platform::Ref<platform::Transform> _screen;
};

// Asks for the shop from a button: {"component": "IapShopRequester", "method": "RequestOpenShop"}.
//
// Scene data: {"type": "IapShopRequester", "_category": 0 bundles | 1 boosters | 2 goods (default),
// "_targetProduct": product path}.
class IapShopRequester : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    void RequestOpenShop();
    void Deserialize(platform::SceneReader& reader) override;

private:
    Events::View::ShopCategory _category = Events::View::ShopCategory::Goods;
    platform::Ref<IapProduct> _targetProduct;
};

// The bundles page: a pooled tile for each bundle on offer from the catalog's third product on (the first
// two are featured elsewhere), timed ones first by time left, then by the reputation their bundle needs.
//
// Scene data: {"type": "IapBundleLoaderView", "_bundles": catalog path, "_bundlesParent": path,
// "_bundleTemplate": template path of a tile holding an IapProductView}.
class IapBundleLoaderView : public platform::Behaviour {
public:
    // Sorts in place: both timed, less time left first; one timed, it goes first; neither, lower reputation
    // needed by the reward's bundle first. Equal ones keep their catalog order.
    static void SortBundles(std::vector<IapProduct*>& products);
    IapProductView* GetBundleInstance();

    const std::vector<platform::Ref<IapProductView>>& ActiveBundles() const { return _activeBundles; }
    size_t PooledCount() const { return _inactiveBundles.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<ProductsCatalogData> _bundles;
    platform::Ref<platform::Transform> _bundlesParent;
    const platform::GameObjectTemplate* _bundleTemplate = nullptr;
    std::vector<platform::Ref<IapProductView>> _activeBundles;
    std::vector<platform::Ref<IapProductView>> _inactiveBundles;  // a stack: the last pushed is taken first
};

}  // namespace Fennmoor::Nookhaven::View

// The home screen's shop trigger: its button binds {"component": "OpenShopMessenger", "method":
// "OnTryToOpen"}, which raises OpenShopTriggered (scene data binds it to the shop's opening).
//
// Scene data: {"type": "OpenShopMessenger", "OpenShopTriggered": event, "_container": path,
// "_hideContainer": false, "_blockShop": false}.
// In the global namespace, as the scene data names it.
class OpenShopMessenger : public platform::Behaviour {
public:
    platform::SceneEvent<> OpenShopTriggered;

    static bool IsShopEnabled() { return true; }
    void OnTryToOpen() { OpenShopTriggered.Invoke(); }

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::GameObject> _container;
    bool _hideContainer = false;
    bool _blockShop = false;
};
