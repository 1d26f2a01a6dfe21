/*
 * Gives products to IapProductView tiles, decides which of the tiles show, and opens the shop
 * screen on a requested tab. The promo, selector and bundle views do their work when enabled; the
 * selector works again when a product it listens to is claimed, and the bundle view returns its
 * tiles to a pool when disabled. Opening the shop runs over the event bus: IapShopRequester
 * publishes a request, and IapShopView, which subscribes in its Start, pushes the popup if needed
 * and then picks the tab. OpenShopMessenger sits outside that path and raises a scene event
 * instead.
 */
#include "screens/shop/IapShopViews.h"

#include <algorithm>

#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapPromo.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/shop/IapProductView.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Events::View::OpenIAPShopRequested;
using Events::View::ShopCategory;
using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(IapPromoView);
NH_REGISTER_COMPONENT(IapSelectorView);
NH_REGISTER_COMPONENT(IapShopView);
NH_REGISTER_COMPONENT(IapShopRequester);
NH_REGISTER_COMPONENT(IapBundleLoaderView);
// Registered under the names that scene data uses, so a button's event can reach the method; both
// strings must match the "component" and "method" values written there.
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("IapShopRequester", "RequestOpenShop", &IapShopRequester::RequestOpenShop); });

// ---- promotion pair ----

void IapPromoView::OnEnable() {
    // The flag is set before the promo is checked, so a view first enabled without a promo does
    // not bind its tiles on a later enable either.
    if (_isInitialized) return;
    _isInitialized = true;
    if (!_promo) return;
    if (_promoProductView) _promoProductView->SetProduct(_promo->PromoProduct());
    if (_normalProductView) _normalProductView->SetProduct(_promo->NormalProduct());
}

void IapPromoView::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_promo", _promo);
    r.ReadRef("_promoProductView", _promoProductView);
    r.ReadRef("_normalProductView", _normalProductView);
}

// ---- first available ----

void IapSelectorView::Start() {
    // Subscribes to the product each tile holds at this moment. A tile without a product is passed
    // over, and a product bound to a tile later is not listened to here.
    for (const auto& tile : _products)
        if (tile && tile->Product()) Listen(tile->Product()->ProductClaimed, [this] { OnProductClaimed(); });
    OnProductClaimed();
}

void IapSelectorView::OnEnable() { OnProductClaimed(); }

// Hides the whole set before showing one, so the tile shown earlier cannot stay beside its
// successor. With tiles A, B and C where A is no longer available, B shows and the return leaves C
// hidden. If no product is available, nothing is switched on again.
void IapSelectorView::OnProductClaimed() {
    for (const auto& tile : _products)
        if (tile) tile->gameObject()->SetActive(false);
    for (const auto& tile : _products)
        if (tile && tile->Product() && tile->Product()->IsAvailable()) {
            tile->gameObject()->SetActive(true);
            return;
        }
}

void IapSelectorView::Deserialize(platform::SceneReader& r) { r.ReadRefs("_products", _products); }

// ---- shop screen ----

void IapShopView::Start() {
    if (_screen) _screen->SetParent(transform()->parent(), true);
    Listen(EventBus::Instance().Messages<OpenIAPShopRequested>(), this, &IapShopView::OnOpenShopRequested);
}

void IapShopView::OnOpenShopRequested(Patterns::EventBus::IEventPublisher*, const OpenIAPShopRequested& request) {
    // A missing screen reference counts as closed, so the popup is still looked up by name and
    // pushed.
    if (!_screen || !_screen->gameObject()->activeInHierarchy()) {
        PopupNavigationController* popups = Vuvod::PopUp();
        if (auto* popup = popups ? popups->GetPopup<ModalWithClosePopup>(ScreenName) : nullptr) popups->PushNavigationItem(popup);
    }
    // Runs whether or not a popup was pushed, so a request made while the shop is open still
    // changes the tab.
    if (_tabController) _tabController->SelectTab(request.Category == ShopCategory::Goods ? 1 : 0);
}

void IapShopView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_tabController", _tabController);
    r.ReadRef("_screen", _screen);
}

void IapShopRequester::RequestOpenShop() {
    // The target product travels with the request and may be null; IapShopView reads only the
    // category.
    EventBus::Instance().PublishEvent(this, OpenIAPShopRequested(_category, _targetProduct.Get()));
}

void IapShopRequester::Deserialize(platform::SceneReader& r) {
    r.Read("_category", _category);
    r.ReadAsset("_targetProduct", _targetProduct);
}

// ---- bundles page ----

namespace {
bool Timed(IapProduct* p) { return p->TempType() != TemporalType::None; }
// A product whose reward has no skin bundle counts as needing 0, so it sorts ahead of untimed
// products whose bundle needs some reputation.
double ReputationNeeded(IapProduct* p) {
    FurnitureSkinBundle* bundle = p->RewardableData().RewardData().SkinBundle();
    return bundle ? bundle->GetUnlockData().ReputationNeeded() : 0;
}
}  // namespace

void IapBundleLoaderView::SortBundles(std::vector<IapProduct*>& products) {
    std::stable_sort(products.begin(), products.end(), [](IapProduct* x, IapProduct* y) {
        const bool tx = Timed(x), ty = Timed(y);
        if (tx && ty) return x->GetTimedProductRemainingTime() < y->GetTimedProductRemainingTime();
        // From here at most one of the two is timed. If exactly one is, tx alone gives the answer:
        // x goes first when it is the timed one.
        if (tx != ty) return tx;
        return ReputationNeeded(x) < ReputationNeeded(y);
    });
}

IapProductView* IapBundleLoaderView::GetBundleInstance() {
    IapProductView* tile = nullptr;
    // Pool entries that have become null are dropped on the way, and a new tile is made only once
    // the pool is used up.
    while (!tile && !_inactiveBundles.empty()) {
        tile = _inactiveBundles.back().Get();
        _inactiveBundles.pop_back();
    }
    if (!tile) {
        if (!_bundleTemplate) {
            platform::Log::Error("[IapBundleLoaderView] \"" + gameObject()->Name() + "\" has no bundle tile template; no bundle is shown.");
            return nullptr;
        }
        platform::GameObject* made = platform::Instantiate(_bundleTemplate, _bundlesParent ? _bundlesParent.Get() : transform());
        tile = made ? made->GetComponent<IapProductView>() : nullptr;
        if (!tile) {
            platform::Log::Error("[IapBundleLoaderView] The bundle tile template of \"" + gameObject()->Name() + "\" holds no IapProductView.");
            // An instance without the tile component is destroyed at once, so a wrong template
            // leaves no stray objects under the parent.
            if (made) platform::Object::Destroy(made);
            return nullptr;
        }
    }
    tile->gameObject()->SetActive(true);
    // A pooled tile still has its place from an earlier listing. Moving it last makes the order on
    // screen follow the order of the calls, which is the sorted order.
    tile->transform()->SetAsLastSibling();
    _activeBundles.emplace_back(tile);
    return tile;
}

void IapBundleLoaderView::OnEnable() {
    if (!_bundles) return;
    std::vector<IapProduct*> offered;
    const std::vector<ICatalogable*> products = _bundles->Products();
    // Starts at index 2, so a catalog of two products or fewer lists nothing. Entries that are not
    // IapProducts are skipped by the cast.
    for (size_t i = 2; i < products.size(); ++i)
        if (auto* product = dynamic_cast<IapProduct*>(products[i]); product && product->IsAvailable()) offered.push_back(product);
    SortBundles(offered);
    for (IapProduct* product : offered)
        if (IapProductView* tile = GetBundleInstance()) {
            // GetBundleInstance has already activated the tile, before it had this product, so the
            // refresh has to follow the binding.
            tile->SetProduct(product);
            tile->RefreshProduct();
        }
}

void IapBundleLoaderView::OnDisable() {
    for (const auto& tile : _activeBundles) {
        if (!tile) continue;
        _inactiveBundles.push_back(tile);
        tile->gameObject()->SetActive(false);
    }
    // Without this a tile would be in both lists, and the next enable would add it to the active
    // ones a second time.
    _activeBundles.clear();
}

void IapBundleLoaderView::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_bundles", _bundles);
    r.ReadRef("_bundlesParent", _bundlesParent);
    r.ReadAsset("_bundleTemplate", _bundleTemplate);
}

}  // namespace Fennmoor::Nookhaven::View

// ---- the home screen's trigger ----

NH_REGISTER_COMPONENT(OpenShopMessenger);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("OpenShopMessenger", "OnTryToOpen", &OpenShopMessenger::OnTryToOpen); });

void OpenShopMessenger::OnEnable() {
    if (!_hideContainer || !_blockShop) return;
    platform::GameObject* container = _container ? _container.Get() : gameObject();
    container->SetActive(true);
}

void OpenShopMessenger::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("OpenShopTriggered", OpenShopTriggered);
    r.ReadRef("_container", _container);
    r.Read("_hideContainer", _hideContainer);
    r.Read("_blockShop", _blockShop);
}
