/*
 * Sells a zone in two steps: a board offers its prices, and a popup confirms the one clicked. The
 * board's buttons run in Verify mode, and both of their outcomes lead to ShowPopup, which passes
 * the zone, the clicked currency and the outcome to PurchaseZoneConfirmationView::Initialize. That
 * view sets up one button in Confirm mode, whose success callback closes the popup and then
 * unlocks the zone. Initialize has to run first, since the confirmation gets its zone and currency
 * from nowhere else.
 */
#include "screens/purchase/ZonePurchase.h"

#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "economy/shop/IapProduct.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "screens/catalog/DrawableView.h"
#include "screens/catalog/ReputationViews.h"
#include "screens/catalog/UnlockableView.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/shop/IapProductView.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/TweenUtilities.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Mode = IPurchaseButton::PurchaseMode;
using Data::AvailableStatus;

NH_REGISTER_COMPONENT(UnlockZoneView);
NH_REGISTER_COMPONENT(PurchaseZoneConfirmationView);

namespace {
// In seconds. It bounds how long a discount can stay on the board after its promotion ends: about
// half a second.
constexpr float kPromotionCheckEvery = 0.5f;

bool PromotionOnOffer(ZoneData& zone) {
    IapProduct* promo = zone.IapPromo();
    return promo && promo->IsAvailable();
}
}  // namespace

// ---- the board ----

void UnlockZoneView::Start() {
    ZoneData* zone = _zoneTarget.Get();
    if (!zone || zone->UnlockData().IsUnlocked()) return;
    if (_availableView) _availableView->DisplayProperty(zone);
    if (_unlockableView) _unlockableView->DisplayProperty(zone);
    // Past Locked, the choice between normal and discounted prices can be made at once. A zone
    // still Locked gets its single early price first and changes over when its status does.
    if (zone->UnlockData().Status() != AvailableStatus::Locked) {
        ChooseButtons();
        return;
    }
    if (_earlyPurchaseButton) {
        const Data::PurchaseData& early = zone->PurchaseData();
        SetVerify(_earlyPurchaseButton.Get(), early.Price(), early.CurrencyType(), -1);
    }
    // The handler ignores its argument because ChooseButtons reads the zone afresh, and returns
    // without touching the buttons if the zone is now unlocked.
    Listen(zone->UnlockData().AvailableStatusChanged, [this](Data::UnlockData&) { ChooseButtons(); });
}

// Both outcomes open the confirmation; the flag passed on only tells it whether the check
// succeeded. The original argument is the undiscounted price, or -1 where there is no discount to
// compare with.
void UnlockZoneView::SetVerify(ButtonPurchase* button, double amount, CurrencyType currency, double original) {
    if (!button) return;
    button->SetButton(currency, amount, Mode::Verify, [this](CurrencyType c) { ShowPopup(true, c); }, [this](CurrencyType c) { ShowPopup(false, c); },
                      original);
}

void UnlockZoneView::ChooseButtons() {
    ZoneData* zone = _zoneTarget.Get();
    if (!zone || zone->UnlockData().IsUnlocked()) return;
    if (PromotionOnOffer(*zone)) SetPromotionButtons();
    else SetNormalButtons();
}

bool UnlockZoneView::ShowsPromotion() const { return _promoContainer && _promoContainer->activeSelf(); }

// Dereferences _zoneTarget unchecked, so a caller must test it first, as ChooseButtons and
// WatchPromotion do.
void UnlockZoneView::SetNormalButtons() {
    ZoneData& zone = *_zoneTarget;
    if (_promoContainer) _promoContainer->SetActive(false);
    if (_normalContainer) _normalContainer->SetActive(true);
    if (_promoTimer) _promoTimer->SetProduct(zone.IapPromo());
    Data::PurchaseDataDual& normal = zone.NormalPurchaseData();
    SetVerify(_normalPurchaseButton1.Get(), normal.Price1().Price(), normal.Price1().CurrencyType(), -1);
    SetVerify(_normalPurchaseButton2.Get(), normal.Price2().Price(), normal.Price2().CurrencyType(), -1);
}

void UnlockZoneView::SetPromotionButtons() {
    ZoneData& zone = *_zoneTarget;
    if (_promoContainer) _promoContainer->SetActive(true);
    if (_normalContainer) _normalContainer->SetActive(false);
    Data::PurchaseDataDual& normal = zone.NormalPurchaseData();
    Data::PurchaseDataDual& discount = zone.DiscountPurchaseData();
    // Each discounted price is paired with the normal price of the same slot. With normal prices
    // of 500 and 20 and discounts of 300 and 12, the first button gets amount 300 with original
    // 500, the second 12 with 20.
    SetVerify(_discountPurchaseButton1.Get(), discount.Price1().Price(), discount.Price1().CurrencyType(), normal.Price1().Price());
    SetVerify(_discountPurchaseButton2.Get(), discount.Price2().Price(), discount.Price2().CurrencyType(), normal.Price2().Price());
    if (_promoTimer) _promoTimer->SetProduct(zone.IapPromo());
    StartCoroutine(WatchPromotion());
}

// Polls for the end of the promotion. It finishes once the zone is gone or unlocked, or after it
// has put the normal pair back, so one run handles a single switch from discounted to normal
// prices.
platform::Routine UnlockZoneView::WatchPromotion() {
    while (true) {
        ZoneData* zone = _zoneTarget.Get();
        if (!zone || zone->UnlockData().IsUnlocked()) co_return;
        if (!PromotionOnOffer(*zone)) {
            SetNormalButtons();
            co_return;
        }
        co_await platform::WaitForSeconds{kPromotionCheckEvery};
    }
}

void UnlockZoneView::ShowPopup(bool isSuccess, CurrencyType currencyType) {
    // One confirmation at a time: a popup destroyed on its close lets the next click open another.
    if (_modal) return;
    PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) return;
    ModalPopUpWithEvents* modal = popups->GetPopup<ModalPopUpWithEvents>(_popUpName);
    // Stored before the null test, so a failed lookup leaves _modal empty and a later click can
    // try again.
    _modal = modal;
    if (!modal) return;
    popups->PushNavigationItem(modal);
    if (auto* confirmation = modal->GetComponentInChildren<PurchaseZoneConfirmationView>(true))
        confirmation->Initialize(_zoneTarget.Get(), currencyType, isSuccess);
}

void UnlockZoneView::Deserialize(platform::SceneReader& r) {
    r.Read("_popUpName", _popUpName);
    r.ReadAsset("_zoneTarget", _zoneTarget);
    r.ReadRef("_availableView", _availableView);
    r.ReadRef("_unlockableView", _unlockableView);
    r.ReadRef("_promoContainer", _promoContainer);
    r.ReadRef("_normalContainer", _normalContainer);
    r.ReadRef("_earlyPurchaseButton", _earlyPurchaseButton);
    r.ReadRef("_discountPurchaseButton1", _discountPurchaseButton1);
    r.ReadRef("_discountPurchaseButton2", _discountPurchaseButton2);
    r.ReadRef("_normalPurchaseButton1", _normalPurchaseButton1);
    r.ReadRef("_normalPurchaseButton2", _normalPurchaseButton2);
    r.ReadRef("_promoTimer", _promoTimer);
}

// ---- the confirmation ----

double PurchaseZoneConfirmationView::PriceOf(Data::PurchaseDataDual& prices) const {
    // Slot 1 is taken as the soft-currency price and slot 2 serves every other currency: with
    // prices of 500 and 20, SoftCurrency gives 500 and anything else gives 20. Initialize sets
    // _currencyType before it calls this.
    return _currencyType != CurrencyType::SoftCurrency ? prices.Price2().Price() : prices.Price1().Price();
}

void PurchaseZoneConfirmationView::Banner(IapProduct* product) {
    if (_currentPromoBanner) _currentPromoBanner->SetProduct(product);
}

void PurchaseZoneConfirmationView::SetConfirm(ButtonPurchase* button, double amount, double original) {
    if (!button) return;
    button->SetButton(_currencyType, amount, Mode::Confirm, [this](CurrencyType) { OnSucceeded(); }, [](CurrencyType) {}, original);
}

// Picks one of three set-ups: the early price while Locked, the discounted price while a promotion
// is available, the normal price otherwise. Locked is tested first, so a promotion has no effect
// here on a locked zone. With a null zone nothing is set up beyond the stored fields.
void PurchaseZoneConfirmationView::Initialize(ZoneData* zone, CurrencyType currencyType, bool isSuccess) {
    _zone = zone;
    _currencyType = currencyType;
    if (!zone) return;
    if (_drawableView) _drawableView->SetDrawable(zone);
    if (_modal) ListenWhileEnabled(_modal->CloseStarted, [this] { Hide(); });
    const auto showButtons = [this](bool discount) {
        if (_discountButtonPurchase) _discountButtonPurchase->gameObject()->SetActive(discount);
        if (_normalButtonPurchase) _normalButtonPurchase->gameObject()->SetActive(!discount);
    };
    // With enough funds the packs are hidden and the offer is ignored. Otherwise the container
    // appears, its tween plays and the banner takes the offer.
    const auto packs = [&](IapProduct* offer) {
        if (isSuccess) {
            if (_packContainer) _packContainer->SetActive(false);
            return;
        }
        if (_packContainer) _packContainer->SetActive(true);
        Show();
        Banner(offer);
    };
    if (zone->UnlockData().Status() == AvailableStatus::Locked) {
        IapProduct* starter = _starterPack.Get();
        packs(starter && starter->IsAvailable() ? starter : _rechargerPack.Get());
        showButtons(false);
        const Data::PurchaseData& early = zone->PurchaseData();
        // The early price carries its own currency, so neither the clicked currency nor PriceOf is
        // used in this branch.
        if (_normalButtonPurchase)
            _normalButtonPurchase->SetButton(early, Mode::Confirm, [this](CurrencyType) { OnSucceeded(); }, [](CurrencyType) {}, -1);
        return;
    }
    if (IapProduct* promo = zone->IapPromo(); promo && promo->IsAvailable()) {
        if (_iapProduct) _iapProduct->SetProduct(promo);
        packs(promo->IsAvailable() ? promo : _rechargerPack.Get());
        showButtons(true);
        SetConfirm(_discountButtonPurchase.Get(), PriceOf(zone->DiscountPurchaseData()), PriceOf(zone->NormalPurchaseData()));
        return;
    }
    showButtons(false);
    packs(_rechargerPack.Get());
    SetConfirm(_normalButtonPurchase.Get(), PriceOf(zone->NormalPurchaseData()), -1);
}

// Takes no currency itself, as it runs as the success callback of a Confirm button. The zone is
// tested after the pop, so the popup closes even if the zone has gone.
void PurchaseZoneConfirmationView::OnSucceeded() {
    // The board pushed this popup: closing it shows the one below again.
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
    if (ZoneData* zone = _zone.Get()) zone->SetUnlocked();
}

void PurchaseZoneConfirmationView::Show() {
    if (_isShowing) return;
    _isShowing = true;
    if (_tween) _tween->TweenAll();
}

// Does nothing unless Show ran before: when the funds sufficed the packs were not shown, so
// closing the popup plays no reverse tween.
void PurchaseZoneConfirmationView::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    if (_tween) _tween->TweenAllReverse();
}

void PurchaseZoneConfirmationView::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_starterPack", _starterPack);
    r.ReadAsset("_rechargerPack", _rechargerPack);
    r.ReadRef("_drawableView", _drawableView);
    r.ReadRef("_iapProduct", _iapProduct);
    r.ReadRef("_currentPromoBanner", _currentPromoBanner);
    r.ReadRef("_normalButtonPurchase", _normalButtonPurchase);
    r.ReadRef("_discountButtonPurchase", _discountButtonPurchase);
    r.ReadRef("_packContainer", _packContainer);
    r.ReadRef("_modal", _modal);
    r.ReadRef("_tween", _tween);
}

}  // namespace Fennmoor::Nookhaven::View
