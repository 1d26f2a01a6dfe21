/*
 * Lights the dots of the shop button and of the shop tabs while a limited offer calls. Both
 * notifiers gather their limited offers, listen to each one's claim and run a loop that looks
 * again at a fixed interval, because a cooldown that runs out raises no event they follow. The
 * button gathers its offers at each enable and lets go of them at disable. The tab gathers them in
 * Initialize, and enabling or disabling it only starts or stops the loop.
 */
#include "screens/badges/ShopBadges.h"

#include "economy/shop/IapProduct.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "screens/badges/BadgeRules.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ShopNotificationListener);
NH_REGISTER_COMPONENT(ShopTabNotifier);

// ---- the HUD listener ----

void ShopNotificationListener::OnEnable() {
    // Starting from empty lists keeps a repeated enable from listening to or counting an offer
    // twice.
    _following.DropAll();
    _limitedProducts.clear();
    if (CatalogGroup* group = _shopProducts.Get())
        for (ProductsCatalogData* catalog : group->Catalogs()) {
            for (IapProduct* product : BadgeRules::ProductsOf<IapProduct>(catalog, "ShopNotificationListener")) {
                if (!BadgeRules::IsLimited(*product)) continue;
                _following.Listen(product->ProductClaimed, [this] { Evaluate(); });
                _limitedProducts.emplace_back(product);
            }
        }
    StartCoroutine(CheckPeriodically());
}

platform::Routine ShopNotificationListener::CheckPeriodically() {
    co_await platform::WaitForEndOfFrame{};
    for (;;) {
        Evaluate();
        co_await platform::WaitForSeconds{CheckInterval};
    }
}

void ShopNotificationListener::Evaluate() {
    // One calling offer is enough. A reference whose offer is gone gives null and is skipped, and
    // an empty list turns the dot off.
    for (const auto& held : _limitedProducts)
        if (IapProduct* product = held.Get(); product && BadgeRules::OfferCalls(*product, product->AlwaysNotifyHome())) return SetNotify(true);
    SetNotify(false);
}

void ShopNotificationListener::OnDisable() {
    StopAllCoroutines();
    _following.DropAll();
    _limitedProducts.clear();
}

void ShopNotificationListener::Deserialize(platform::SceneReader& r) { r.ReadAsset("_shopProducts", _shopProducts); }

// ---- the tab ----

void ShopTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    CatalogTabNotifier::Initialize(tab, tabIndex);
    // A header set up again follows only its new tab.
    _following.DropAll();
    _products.clear();
    CatalogTabController* tabs = tab ? tab->TabsController() : nullptr;
    // Without a controller the list stays empty, so later checks keep the dot off.
    if (!tabs) return;
    for (ICatalogable* item : tabs->GetTabProducts(tabIndex)) {
        // A tab can hold other kinds of items; the cast gives null for them and they are passed
        // over.
        auto* product = dynamic_cast<IapProduct*>(item);
        if (!product || !BadgeRules::IsLimited(*product)) continue;
        _products.emplace_back(product);
        _following.Listen(product->ProductClaimed, [this] { Evaluate(); });
    }
}

void ShopTabNotifier::OnEnable() { StartCoroutine(CheckPeriodically()); }

// A disabled tab keeps its last state; its claim listeners stay.
void ShopTabNotifier::OnDisable() { StopAllCoroutines(); }

platform::Routine ShopTabNotifier::CheckPeriodically() {
    co_await platform::WaitForEndOfFrame{};
    for (;;) {
        Evaluate();
        co_await platform::WaitForSeconds{ShopNotificationListener::CheckInterval};
    }
}

void ShopTabNotifier::Evaluate() {
    bool on = false;
    if (!IsSelected())
        for (const auto& held : _products)
            if (IapProduct* product = held.Get(); product && BadgeRules::OfferCalls(*product, product->AlwaysNotifyTab())) {
                on = true;
                break;
            }
    SetNotify(on);
}

void ShopTabNotifier::OnTabDeselected() {
    CatalogTabNotifier::OnTabDeselected();
    // While selected, the tab evaluated to off; without this call the dot could stay off until the
    // next periodic check.
    Evaluate();
}

}  // namespace Fennmoor::Nookhaven::View
