#pragma once
#include <vector>

#include "economy/shop/IIapPurchaseListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"
#include "shell/view/INotifier.h"

namespace platform {
class CanvasGroup;
class Image;
class TextGraphic;
namespace sdk {
struct StoreProduct;
}
}  // namespace platform

namespace Fennmoor::Nookhaven {
class IapProduct;
enum class CurrencyType : int32_t;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class AdButton;
class ButtonPurchase;
class ItemPropertyDisplayer;

// A shop product's tile: shows the product (icon, colours, facets), offers the one button its price asks
// for (the store's for real money, the ad button for an ad, the price button for game currency and free
// products) and grants the product once it is paid. It is also the product's red dot: on until the
// product has been seen.
//
// Scene data: {"type": "IapProductView", "_consumeNotification": true, "_loadOnAwake": true,
// "_refreshOnEnable": true, "_product": product path, "_canvasGroup", "_txtIapCost", "_productIcon",
// "_background", "_containerBackground", "_propertyDisplayers": [paths], "_iapButton", "_purchaseButton",
// "_adButton", "_disabledContainers": [paths], and the events "PurchaseCompleted", "PurchaseCompletedFromOtherPlace",
// "PurchaseFailed", "ProductAvailable", "ProductUnavailable", "AvailabilityChanged", "ProductAlreadyPurchased",
// "ProductUnavailableFromBeginning"}. A click of the Button on `_iapButton` calls OnProductClicked (the tile
// listens to it itself, so a tile needs no binding to its own path).
class IapProductView : public platform::Behaviour, public IIapPurchaseListener, public Fennmoor::View::INotifier {
public:
    platform::Event<bool> NotificationStateChanged;
    platform::SceneEvent<IapProduct*> PurchaseCompleted;
    platform::SceneEvent<IapProduct*> PurchaseCompletedFromOtherPlace;
    platform::SceneEvent<IapProduct*> PurchaseFailed;
    platform::SceneEvent<> ProductAvailable;
    platform::SceneEvent<> ProductUnavailable;
    platform::SceneEvent<bool> AvailabilityChanged;
    platform::SceneEvent<bool> ProductAlreadyPurchased;
    platform::SceneEvent<> ProductUnavailableFromBeginning;

    // Binds the product (nothing for none) and sets the tile up for its price.
    void SetProduct(IapProduct* product);
    void RefreshProduct();
    void CheckAvailability();
    void OnProductSeen();
    virtual void SetPrice();
    virtual void OnVuvodStoreManagerReady() { SetPrice(); }
    // The store button: buys a store-priced product.
    void OnProductClicked();
    void OnPurchaseSuccess(const platform::sdk::StoreProduct& record);
    void OnPurchaseError(const platform::sdk::StoreProduct& record);
    // The price button spent the price.
    void OnPurchaseSucceeded(CurrencyType currency);
    // The ad button's result: only a completed ad grants.
    void OnAdCompleted(bool completed);
    // Claims the product at the icon's place and raises PurchaseCompleted.
    void CompletePurchase();
    platform::EventHandle AddOnSuccess(std::function<void(IapProduct*)> listener) { return PurchaseCompleted.AddListener(std::move(listener)); }
    platform::EventHandle AddOnError(std::function<void(IapProduct*)> listener) { return PurchaseFailed.AddListener(std::move(listener)); }

    void OnPurchaseCompleted(const platform::sdk::StoreProduct& storeProduct, IapProduct* product) override;
    bool ShouldNotify() const override { return _shouldNotify; }
    platform::EventHandle AddNotificationStateChanged(std::function<void(bool)> listener) override {
        return NotificationStateChanged.Subscribe(std::move(listener));
    }
    void RemoveNotificationStateChanged(platform::EventHandle& handle) override { NotificationStateChanged.Unsubscribe(handle); }

    IapProduct* Product() const { return _product.Get(); }
    bool IsPurchasing() const { return _isPurchasing; }
    AdButton* GetAdButton() const { return _adButton.Get(); }
    ButtonPurchase* GetPurchaseButton() const { return _purchaseButton.Get(); }
    platform::GameObject* IapButton() const { return _iapButton.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    // Stops following the product (and the store) until the next refresh.
    void StopFollowing();
    CurrencyType PriceCurrency() const;

    bool _shouldNotify = false;
    bool _consumeNotification = true;
    bool _loadOnAwake = true;
    bool _refreshOnEnable = true;
    platform::Ref<IapProduct> _product;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::TextGraphic> _txtIapCost;
    platform::Ref<platform::Image> _productIcon;
    platform::Ref<platform::Image> _background;
    platform::Ref<platform::Image> _containerBackground;
    std::vector<platform::Ref<ItemPropertyDisplayer>> _propertyDisplayers;
    platform::Ref<platform::GameObject> _iapButton;
    platform::Ref<ButtonPurchase> _purchaseButton;
    platform::Ref<AdButton> _adButton;
    std::vector<platform::Ref<platform::GameObject>> _disabledContainers;
    bool _isPurchasing = false;
    platform::Listening _seenListening, _claimedListening, _storeReadyListening;
};

}  // namespace Fennmoor::Nookhaven::View
