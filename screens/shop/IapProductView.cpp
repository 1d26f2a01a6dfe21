#include "screens/shop/IapProductView.h"

#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/products/CurrencyType.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapShopManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ItemPropertyDisplayer.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/shop/AdButton.h"

namespace Fennmoor::Nookhaven::View {

using platform::sdk::InAppStore;
using platform::sdk::StoreProduct;

NH_REGISTER_COMPONENT(IapProductView);
NH_STATIC_INIT([] {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("IapProductView", "OnProductClicked", &IapProductView::OnProductClicked);
    R::RegisterMethod("IapProductView", "RefreshProduct", &IapProductView::RefreshProduct);
    R::RegisterMethod("IapProductView", "CheckAvailability", &IapProductView::CheckAvailability);
});

namespace {
constexpr auto kRewarded = static_cast<AdsControllerBridge::AdCategory>(0);
template <typename T>
void Show(const platform::Ref<T>& object, bool shown) {
    if (!object) return;
    if constexpr (std::is_same_v<T, platform::GameObject>) object->SetActive(shown);
    else object->gameObject()->SetActive(shown);
}
}  // namespace

CurrencyType IapProductView::PriceCurrency() const {
    return _product ? _product->PurchaseData().CurrencyType() : CurrencyType::None;
}

void IapProductView::Awake() {
    // The store button is the tile's own: its clicks buy, wherever the tile is placed.
    if (auto* button = _iapButton ? _iapButton->GetComponent<platform::Button>() : nullptr) Listen(button->onClick(), [this] { OnProductClicked(); });
    if (_loadOnAwake && _product) SetProduct(_product.Get());
}

void IapProductView::Start() {
    if (IapShopManager::IsInstanceAvailable()) IapShopManager::Instance()->AddListener(this);
}

void IapProductView::OnDestroy() {
    if (IapShopManager::IsInstanceAvailable()) IapShopManager::Instance()->RemoveListener(this);
}

void IapProductView::OnEnable() {
    if (_refreshOnEnable && _product) RefreshProduct();
}

void IapProductView::OnDisable() { StopFollowing(); }

void IapProductView::StopFollowing() {
    _seenListening.Stop();
    _claimedListening.Stop();
    _storeReadyListening.Stop();
}

void IapProductView::SetProduct(IapProduct* product) {
    if (!product) return;
    StopFollowing();
    _product = product;
    FurnitureSkinBundle* bundle = product->RewardableData().RewardData().SkinBundle();
    if (_consumeNotification && (!bundle || bundle->GetUnlockData().Status() != Data::AvailableStatus::Locked)) product->SetAlreadySeen(true);
    if (!product->IsAvailable()) ProductUnavailableFromBeginning.Invoke();
    if (_productIcon && product->ProductIcon()) _productIcon->SetSprite(product->ProductIcon());
    if (_background) _background->SetColor(product->BackgroundColor());
    if (_containerBackground && product->BannerBackground()) _containerBackground->SetSprite(product->BannerBackground());

    const CurrencyType currency = PriceCurrency();
    Show(_adButton, currency == CurrencyType::AdTicket);
    Show(_iapButton, currency == CurrencyType::IAP);
    Show(_purchaseButton, currency == CurrencyType::SoftCurrency || currency == CurrencyType::HardCurrency || currency == CurrencyType::Free);
    // A pooled tile shows another product next: no earlier price, callback or store text stays on it.
    if (_txtIapCost) _txtIapCost->SetText("");
    platform::Ref<IapProductView> self(this);
    if (_purchaseButton && currency != CurrencyType::AdTicket && currency != CurrencyType::IAP)
        _purchaseButton->SetButton(currency, product->PurchaseData().Price(), IPurchaseButton::PurchaseMode::Confirm,
                                   [self](CurrencyType paid) {
                                       if (self) self->OnPurchaseSucceeded(paid);
                                   },
                                   nullptr, -1);
    if (_adButton)
        _adButton->Initialize(nullptr, nullptr, nullptr,
                              [self](bool completed) {
                                  if (self) self->OnAdCompleted(completed);
                              },
                              product->AdType(), kRewarded);
    RefreshProduct();
}

void IapProductView::RefreshProduct() {
    IapProduct* product = _product.Get();
    if (!product) return;
    StopFollowing();
    if (PriceCurrency() == CurrencyType::IAP) {
        SetPrice();
        if (IapShopManager::IsInstanceAvailable())
            _storeReadyListening = ListenWhileEnabled(IapShopManager::Instance()->StoreBecameReady, [this] { OnVuvodStoreManagerReady(); });
    }
    for (const auto& displayer : _propertyDisplayers)
        if (displayer) displayer->DisplayProperty(product);
    CheckAvailability();
    _seenListening = ListenWhileEnabled(product->SeenStatusChanged, [this] { OnProductSeen(); });
    _claimedListening = ListenWhileEnabled(product->ProductClaimed, [this] { CheckAvailability(); });
    OnProductSeen();
}

void IapProductView::SetPrice() {
    if (!_txtIapCost || !_product || !InAppStore::Get().IsInitialized()) return;
    const auto record = InAppStore::Get().Product(ProductIdentifier(_product->Product()));
    if (record) _txtIapCost->SetText(record->localizedPrice);
}

void IapProductView::CheckAvailability() {
    IapProduct* product = _product.Get();
    if (!product) return;
    const bool available = product->IsAvailable();
    if (_canvasGroup) _canvasGroup->SetInteractable(available);
    if (_adButton) _adButton->SetInteractable(available);
    for (const auto& container : _disabledContainers)
        if (container) container->SetActive(!available);
    if (product->HasPurchaseCooldown() && product->CooldownSeconds() > 0) {
        if (available) ProductAvailable.Invoke();
        else ProductUnavailable.Invoke();
    }
    AvailabilityChanged.Invoke(available);
    ProductAlreadyPurchased.Invoke(product->IsPurchased());
}

void IapProductView::OnProductSeen() {
    _shouldNotify = _product && !_product->AlreadySeen();
    NotificationStateChanged.Raise(_shouldNotify);
}

void IapProductView::OnProductClicked() {
    if (!_product || PriceCurrency() != CurrencyType::IAP) return;
    if (!IapShopManager::IsInstanceAvailable()) {
        platform::Log::Error("[IapProductView] There is no shop to buy " + _product->Name() + " from.");
        return;
    }
    _isPurchasing = true;
    platform::Ref<IapProductView> self(this);
    IapShopManager::Instance()->ProcessPurchase(
        _product.Get(),
        [self](const StoreProduct& record) {
            if (self) self->OnPurchaseSuccess(record);
        },
        [self](const StoreProduct& record) {
            if (self) self->OnPurchaseError(record);
        });
}

void IapProductView::OnPurchaseSuccess(const StoreProduct& record) {
    if (!_product) return;
    // The store's record must name what was asked for; anything else grants nothing.
    const std::string asked = ProductIdentifier(_product->Product());
    if (record.definitionId != asked) {
        platform::Log::Error("[IapProductView] The store reported a purchase of \"" + record.definitionId + "\" for " + _product->Name() +
                             ", which sells \"" + asked + "\"; nothing is granted.");
        OnPurchaseError(record);
        return;
    }
    CompletePurchase();
}

void IapProductView::OnPurchaseError(const StoreProduct&) {
    _isPurchasing = false;
    PurchaseFailed.Invoke(_product.Get());
}

void IapProductView::OnPurchaseSucceeded(CurrencyType) { CompletePurchase(); }

void IapProductView::OnAdCompleted(bool completed) {
    if (completed) CompletePurchase();
}

void IapProductView::CompletePurchase() {
    IapProduct* product = _product.Get();
    if (!product) return;
    platform::Transform* from = _productIcon ? _productIcon->transform() : transform();
    const platform::Vector3 at = from->position();
    product->Claim(platform::Vector2(at.x, at.y), false);
    PurchaseCompleted.Invoke(product);
    CheckAvailability();
}

void IapProductView::OnPurchaseCompleted(const StoreProduct&, IapProduct* product) {
    if (product && product == _product.Get() && !_isPurchasing) PurchaseCompletedFromOtherPlace.Invoke(product);
    _isPurchasing = false;
}

void IapProductView::Deserialize(platform::SceneReader& r) {
    r.Read("_consumeNotification", _consumeNotification);
    r.Read("_loadOnAwake", _loadOnAwake);
    r.Read("_refreshOnEnable", _refreshOnEnable);
    r.ReadAsset("_product", _product);
    r.ReadRef("_canvasGroup", _canvasGroup);
    r.ReadRef("_txtIapCost", _txtIapCost);
    r.ReadRef("_productIcon", _productIcon);
    r.ReadRef("_background", _background);
    r.ReadRef("_containerBackground", _containerBackground);
    r.ReadRefs("_propertyDisplayers", _propertyDisplayers);
    r.ReadRef("_iapButton", _iapButton);
    r.ReadRef("_purchaseButton", _purchaseButton);
    r.ReadRef("_adButton", _adButton);
    r.ReadRefs("_disabledContainers", _disabledContainers);
    r.ReadEvent("PurchaseCompleted", PurchaseCompleted);
    r.ReadEvent("PurchaseCompletedFromOtherPlace", PurchaseCompletedFromOtherPlace);
    r.ReadEvent("PurchaseFailed", PurchaseFailed);
    r.ReadEvent("ProductAvailable", ProductAvailable);
    r.ReadEvent("ProductUnavailable", ProductUnavailable);
    r.ReadEvent("AvailabilityChanged", AvailabilityChanged);
    r.ReadEvent("ProductAlreadyPurchased", ProductAlreadyPurchased);
    r.ReadEvent("ProductUnavailableFromBeginning", ProductUnavailableFromBeginning);
}

}  // namespace Fennmoor::Nookhaven::View
