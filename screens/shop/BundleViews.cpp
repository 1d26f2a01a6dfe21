#include "screens/shop/BundleViews.h"

#include <algorithm>
#include <vector>

#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/daily/DailyRewardsManager.h"
#include "economy/products/ProductFacets.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapShopManager.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/popups/PopUpUtilities.h"
#include "screens/shop/IapProductView.h"
#include "screens/shop/ShopProgression.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/ModalPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::CentrilizedManager::ModalWithClosePopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(FurnitureBundleView);
NH_REGISTER_COMPONENT(BundleUnlockedView);
NH_REGISTER_COMPONENT(FurnitureMoreInfoView);
NH_REGISTER_COMPONENT(BundleReminderPopUp);

namespace {
// The named popup, presented over the current one; null when there is none of that name.
ModalWithClosePopup* Present(const char* name) {
    PopupNavigationController* popups = Vuvod::PopUp();
    auto* popup = popups ? popups->GetPopup<ModalWithClosePopup>(name) : nullptr;
    if (popup) popups->PresentNavigationItem(popup);
    return popup;
}

void ShowOnTile(ModalWithClosePopup* popup, ICatalogable* item) {
    if (!popup) return;
    if (auto* tile = popup->GetComponentInChildren<ProductCatalogViewItem>(true)) tile->SetGameProduct(item, nullptr);
}
}  // namespace

// ---- skin bundle ----

void FurnitureBundleView::Start() {
    Listen(EventBus::Instance().Messages<Events::Gameplay::OpenFurnitureBundleTriggered>(), this, &FurnitureBundleView::OnOpenFurnitureBundle);
    Listen(EventBus::Instance().Messages<Events::View::OpenIAPShopRequested>(), this, &FurnitureBundleView::OnOpenShopRequested);
}

void FurnitureBundleView::OnOpenFurnitureBundle(Patterns::EventBus::IEventPublisher*, const Events::Gameplay::OpenFurnitureBundleTriggered& message) {
    IapProduct* product = message.Product;
    ModalWithClosePopup* popup = Present(PopupName);
    _currentModal = popup;
    if (popup && product)
        if (auto* tile = popup->GetComponentInChildren<IapProductView>(true)) {
            tile->SetProduct(product);
            tile->RefreshProduct();
        }
    if (!product) return;
    AnalyticsSink::SendEvent("ShopSkinBundleOpened", AnalyticsSink::Data{{"ProductId", product->Name()},
                                                                         {"TemporalType", std::string(TemporalTypeName(product->TempType()))},
                                                                         {"UserDay", ProgressionServices::CurrentDay()},
                                                                         {"UserSession", ProgressionServices::CurrentSession()}});
}

void FurnitureBundleView::OnOpenShopRequested(Patterns::EventBus::IEventPublisher*, const Events::View::OpenIAPShopRequested&) {
    PopupNavigationController* popups = Vuvod::PopUp();
    if (popups && _currentModal && popups->GetPopupIfIsOnTop(_currentModal->gameObject()->Name())) popups->PopNavigationItem();
}

// ---- bundle unlocked, skin details ----

void BundleUnlockedView::Start() {
    Listen(EventBus::Instance().Messages<Events::Gameplay::BundleUnlocked>(), this, &BundleUnlockedView::OnBundleUnlocked);
}

void BundleUnlockedView::OnBundleUnlocked(Patterns::EventBus::IEventPublisher*, const Events::Gameplay::BundleUnlocked& message) {
    ShowOnTile(Present(PopupName), message.Bundle);
}

void FurnitureMoreInfoView::Start() {
    Listen(EventBus::Instance().Messages<Events::Gameplay::FurnitureMoreInfoTriggered>(), this, &FurnitureMoreInfoView::OnMoreInfoTriggered);
}

void FurnitureMoreInfoView::OnMoreInfoTriggered(Patterns::EventBus::IEventPublisher*, const Events::Gameplay::FurnitureMoreInfoTriggered& message) {
    ShowOnTile(Present(PopupName), message.Skin);
}

// ---- reminder ----

void BundleReminderPopUp::Start() { StartCoroutine(Remind()); }

platform::Routine BundleReminderPopUp::Remind() {
    while (!ShopProgression::IsTutorialFinished(MainTutorial)) co_await platform::WaitForSeconds{1};
    while (_dailyRewards && !_dailyRewards->IsCurrentDayClaimed()) co_await platform::NextFrame{};
    while (!IapShopManager::IsInstanceAvailable() || !IapShopManager::Instance()->StoreReady()) co_await platform::WaitForSeconds{1};
    while (!PopUpUtilities::CanOpenPopUp(true)) co_await platform::WaitForSeconds{5};
    while (!(PopUpUtilities::CanOpenPopUp(true) && LoadReminder())) co_await platform::WaitForSeconds{25};
}

bool BundleReminderPopUp::LoadReminder() {
    if (!_bundles) return false;
    std::vector<IapProduct*> dated;
    const std::vector<ICatalogable*> products = _bundles->Products();
    for (size_t i = 2; i < products.size(); ++i) {
        auto* product = dynamic_cast<IapProduct*>(products[i]);
        if (!product || !product->IsAvailable() || product->TempType() != TemporalType::DatedEvent || product->AlreadySeen()) continue;
        FurnitureSkinBundle* bundle = product->RewardableData().RewardData().SkinBundle();
        if (bundle && bundle->GetUnlockData().Status() != Data::AvailableStatus::Locked) dated.push_back(product);
    }
    if (dated.empty()) return false;
    std::stable_sort(dated.begin(), dated.end(),
                     [](IapProduct* x, IapProduct* y) { return x->GetTimedProductRemainingTime() < y->GetTimedProductRemainingTime(); });
    ModalWithClosePopup* popup = Present(PopupName);
    if (!popup) return false;
    ShowOnTile(popup, dated.front());
    return true;
}

void BundleReminderPopUp::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_bundles", _bundles);
    r.ReadAsset("_dailyRewards", _dailyRewards);
}

}  // namespace Fennmoor::Nookhaven::View
