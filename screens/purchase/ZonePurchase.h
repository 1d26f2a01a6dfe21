#pragma once
#include <string>

#include "economy/products/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class TweenUtilities;

namespace Brackenfold::CentrilizedManager {
class ModalPopUpWithEvents;
}

namespace Fennmoor::Nookhaven {
class IapProduct;
class ZoneData;
namespace Data {
class PurchaseDataDual;
}
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class ButtonPurchase;
class DrawableView;
class IapProductView;
class ReputationAvailableView;
class UnlockableView;

// The unlock board of a locked zone: an early price while the zone is locked, then its normal or (while
// its promotion is on offer) its discounted pair of prices, all checking the funds only; either outcome
// opens the zone confirmation (once at a time) for the currency clicked.
//
// Scene data: {"type": "UnlockZoneView", "_popUpName": "WarningPurchaseZone", "_zoneTarget": zone asset,
// "_availableView", "_unlockableView", "_promoContainer", "_normalContainer", "_earlyPurchaseButton",
// "_discountPurchaseButton1", "_discountPurchaseButton2", "_normalPurchaseButton1", "_normalPurchaseButton2",
// "_promoTimer": paths (the promotion's shop tile, an IapProductView)}.
class UnlockZoneView : public platform::Behaviour {
public:
    void ShowPopup(bool isSuccess, CurrencyType currencyType);
    ZoneData* Zone() const { return _zoneTarget.Get(); }
    // Which pair of price buttons shows.
    bool ShowsPromotion() const;

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ChooseButtons();
    void SetNormalButtons();
    void SetPromotionButtons();
    platform::Routine WatchPromotion();
    void SetVerify(ButtonPurchase* button, double amount, CurrencyType currency, double original);

    std::string _popUpName = "WarningPurchaseZone";
    platform::Ref<ZoneData> _zoneTarget;
    platform::Ref<ReputationAvailableView> _availableView;
    platform::Ref<UnlockableView> _unlockableView;
    platform::Ref<platform::GameObject> _promoContainer;
    platform::Ref<platform::GameObject> _normalContainer;
    platform::Ref<ButtonPurchase> _earlyPurchaseButton;
    platform::Ref<ButtonPurchase> _discountPurchaseButton1;
    platform::Ref<ButtonPurchase> _discountPurchaseButton2;
    platform::Ref<ButtonPurchase> _normalPurchaseButton1;
    platform::Ref<ButtonPurchase> _normalPurchaseButton2;
    platform::Ref<IapProductView> _promoTimer;
    platform::Ref<Brackenfold::CentrilizedManager::ModalPopUpWithEvents> _modal;
};

// The zone confirmation: the zone's price in the chosen currency on its spending button (the discounted one
// while the promotion is on offer), the currency packs when funds were short; a spend unlocks the zone.
//
// Scene data: {"type": "PurchaseZoneConfirmationView", "_starterPack", "_rechargerPack": product assets,
// "_drawableView", "_iapProduct", "_currentPromoBanner", "_normalButtonPurchase", "_discountButtonPurchase",
// "_packContainer", "_modal", "_tween": paths}; the promotion ("_iapProduct") and the pack banner
// ("_currentPromoBanner") are shop tiles (IapProductView), with their price and buy button.
class PurchaseZoneConfirmationView : public platform::Behaviour {
public:
    void Initialize(ZoneData* zone, CurrencyType currencyType, bool isSuccess);
    void Show();
    void Hide();
    bool IsShowing() const { return _isShowing; }
    ButtonPurchase* NormalButton() const { return _normalButtonPurchase.Get(); }
    ButtonPurchase* DiscountButton() const { return _discountButtonPurchase.Get(); }
    IapProductView* PromoBanner() const { return _currentPromoBanner.Get(); }

    void Deserialize(platform::SceneReader& reader) override;

private:
    double PriceOf(Data::PurchaseDataDual& prices) const;
    void Banner(IapProduct* product);
    void OnSucceeded();
    void SetConfirm(ButtonPurchase* button, double amount, double original);

    platform::Ref<IapProduct> _starterPack;
    platform::Ref<IapProduct> _rechargerPack;
    platform::Ref<DrawableView> _drawableView;
    platform::Ref<IapProductView> _iapProduct;
    platform::Ref<IapProductView> _currentPromoBanner;
    platform::Ref<ButtonPurchase> _normalButtonPurchase;
    platform::Ref<ButtonPurchase> _discountButtonPurchase;
    platform::Ref<platform::GameObject> _packContainer;
    platform::Ref<Brackenfold::CentrilizedManager::ModalPopUpWithEvents> _modal;
    platform::Ref<TweenUtilities> _tween;
    bool _isShowing = false;
    platform::Ref<ZoneData> _zone;
    CurrencyType _currencyType = CurrencyType::SoftCurrency;
};

}  // namespace Fennmoor::Nookhaven::View
