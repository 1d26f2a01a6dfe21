/*
 * Offers the player two ways to end a cooldown early and closes the popup after either. Initialize
 * stores the rushable, hands callbacks to the ad button and the price button, and starts the
 * routine that keeps the price in step with the time left. Both callbacks lead to the rushable's
 * Rush, the paid one through OnPurchaseSucceeded. Each part is optional: a missing icon or button
 * is passed over.
 */
#include "economy/cooldowns/RushCooldownView.h"

#include "core/time/Timer.h"
#include "economy/cooldowns/Cooldown.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(RushCooldownView);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("RushCooldownView", "OnCloseClicked", &RushCooldownView::OnCloseClicked);
});

namespace {
// The rewarded category of the advertising bridge (its value 0).
constexpr auto kRewarded = static_cast<AdsControllerBridge::AdCategory>(0);

void ClosePopup() {
    if (auto* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}
}  // namespace

void RushCooldownView::Initialize(IRushable* rushable) {
    // The reference is made from the engine object behind the interface, so a null pointer or a
    // rushable that is no platform Object ends in the error below.
    _rushable = platform::InterfaceRef<IRushable>::FromObject(dynamic_cast<platform::Object*>(rushable));
    if (!_rushable) {
        platform::Log::Error("[RushCooldownView] Initialize was given nothing to rush.", Name());
        return;
    }
    if (_headerIcon) _headerIcon->SetSprite(_rushable->RushHeaderIcon());

    if (_adButton) {
        // The advertisement outlasts the popup, which closes before it starts. The callback
        // therefore keeps a reference to the rushable and uses nothing of this view.
        platform::InterfaceRef<IRushable> target = _rushable;
        _adButton->Initialize(nullptr, nullptr, [] { ClosePopup(); },
                              [target](bool completed) {
                                  if (completed && target) target->Rush();
                              },
                              _rushable->RushCooldownAd(), kRewarded);
    }
    SetPrice();
    // Initialize may be called again; without the stop, two routines would refresh the price side
    // by side.
    if (_priceRoutine.Running()) StopCoroutine(_priceRoutine);
    if (gameObject()->activeInHierarchy()) _priceRoutine = StartCoroutine(UpdatePrice());
}

double RushCooldownView::RemainingSeconds() const {
    std::shared_ptr<Cooldown> cooldown = _rushable ? _rushable->Cooldown() : nullptr;
    return cooldown && cooldown->IsCooling() && cooldown->CurrentTimer() ? cooldown->RemainingSeconds() : 0;
}

void RushCooldownView::SetPrice() {
    if (!_purchaseButton) return;
    EconomyManager* economy = EconomyManager::Instance();
    const double price = economy ? economy->CalculateRushCost(RemainingSeconds()) : 0;
    // Each refresh hands over a new success action. It holds a reference that is tested before
    // use, so a late success does not reach a view that is gone.
    _purchaseButton->SetButton(CurrencyType::HardCurrency, price, IPurchaseButton::PurchaseMode::Confirm,
                               [ref = platform::Ref<RushCooldownView>(this)](CurrencyType currency) {
                                   if (ref) ref->OnPurchaseSucceeded(currency);
                               },
                               nullptr, -1);
}

platform::Routine RushCooldownView::UpdatePrice() {
    while (RemainingSeconds() > 0) {
        SetPrice();
        co_await platform::WaitForSeconds{PriceRefreshSeconds};
    }
}

void RushCooldownView::OnPurchaseSucceeded(CurrencyType) {
    if (_rushable) _rushable->Rush();
    ClosePopup();
}

void RushCooldownView::OnCloseClicked() { ClosePopup(); }

void RushCooldownView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_headerIcon", _headerIcon);
    r.ReadInterface("_rushable", _rushable);
    r.ReadInterface("_adButton", _adButton);
    r.ReadInterface("_purchaseButton", _purchaseButton);
}

}  // namespace Fennmoor::Nookhaven
