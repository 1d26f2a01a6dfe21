/*
 * Turns a tap into either a request to use an ad ticket or a rewarded ad, and reports the outcome
 * through callbacks that Initialize stores. OnClicked decides by the ticket balance: with a ticket
 * it publishes AdTicketRequested carrying those callbacks, without one it goes on to WatchAd.
 * Initialize should therefore run before the first tap, or there is no caller to tell. Separately,
 * ticket changes from EconomyManager keep the two marks up to date while the button is enabled.
 */
#include "screens/shop/AdButton.h"

#include <utility>

#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Selectable.h"
#include "screens/shop/ShopProgression.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(AdButton);
// Makes the methods reachable by name, which is how scene data binds the button's click to
// OnClicked.
NH_STATIC_INIT([] {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("AdButton", "OnClicked", &AdButton::OnClicked);
    R::RegisterMethod("AdButton", "WatchAd", &AdButton::WatchAd);
    R::RegisterMethod("AdButton", "SetInteractable", &AdButton::SetInteractable);
});

namespace {
// Without an EconomyManager the balance counts as zero, so SetInteractable then shows the ad mark.
double Tickets() { return EconomyManager::IsInstanceAvailable() ? EconomyManager::Instance()->AdTicket() : 0; }
void ShowIf(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AdButton::Initialize(std::function<void()> confirmationTriggeredCallback, std::function<void()> confirmationClosedCallback,
                          std::function<void()> preAdStartedCallback, std::function<void(bool)> adCompletedCallback,
                          AdsControllerBridge::AdType adType, AdsControllerBridge::AdCategory adCategory) {
    _confirmationTriggeredCallback = std::move(confirmationTriggeredCallback);
    _confirmationClosedCallback = std::move(confirmationClosedCallback);
    _preAdStartedCallback = std::move(preAdStartedCallback);
    _adCompletedCallback = std::move(adCompletedCallback);
    _adType = adType;
    _adCategory = adCategory;
}

bool AdButton::Interactable() const { return !_button || _button->interactable(); }

void AdButton::OnEnable() {
    if (!EconomyManager::IsInstanceAvailable()) return;
    ListenWhileEnabled(EconomyManager::Instance()->AdTicketChanged, [this](double amount) { OnAdTicketsChanged(amount); });
    // The subscription reports later changes, so the marks are set once here from the current
    // balance.
    OnAdTicketsChanged(Tickets());
}

void AdButton::OnAdTicketsChanged(double amount) {
    // The ticket mark also needs an interactable button, while the ad mark depends on the balance
    // alone. With 2 tickets and a disabled button both are hidden; with 0 tickets only the ad mark
    // shows.
    ShowIf(_ticketsIndicator, amount > 0 && Interactable());
    ShowIf(_adIndicator, amount == 0);
}

void AdButton::SetInteractable(bool isInteractable) {
    if (_button) _button->SetInteractable(isInteractable);
    const double tickets = Tickets();
    ShowIf(_ticketsIndicator, isInteractable && tickets > 0);
    ShowIf(_adIndicator, tickets == 0);
}

void AdButton::OnClicked() {
    // Only tests for a ticket; it is spent later, when the player accepts the confirmation.
    if (EconomyManager::IsInstanceAvailable() && EconomyManager::Instance()->HasEnoughCurrency(1, CurrencyType::AdTicket)) {
        if (_confirmationTriggeredCallback) _confirmationTriggeredCallback();
        AdTicketRequested request;
        request.ConfirmationClosedCallback = _confirmationClosedCallback;
        request.PreAdStartedCallback = _preAdStartedCallback;
        request.AdCompletedCallback = _adCompletedCallback;
        request.AdType = _adType;
        request.AdCategory = _adCategory;
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, request);
        return;
    }
    WatchAd();
}

void AdButton::WatchAd() {
    if (_preAdStartedCallback) _preAdStartedCallback();
    // The caller's callback is kept with the request: a pre-ad callback may close the popup that holds this
    // button (the rush popup does), and the result must still reach the caller.
    platform::Ref<AdButton> self(this);
    ShopProgression::ShowGeneralAd(
        [self, callback = _adCompletedCallback](bool completed) {
            // Exactly one branch runs for each result, so the caller is not told twice. A live
            // button uses the callback it holds at that moment.
            if (self) self->OnAdCompleted(completed);
            else if (callback) callback(completed);
        },
        _adType, _adCategory, false);
}

void AdButton::OnAdCompleted(bool result) {
    if (_adCompletedCallback) _adCompletedCallback(result);
}

// The category and type read here are starting values; Initialize overwrites both.
void AdButton::Deserialize(platform::SceneReader& r) {
    r.Read("_adCategory", _adCategory);
    r.Read("_adType", _adType);
    r.ReadRef("_button", _button);
    r.ReadRef("_ticketsIndicator", _ticketsIndicator);
    r.ReadRef("_adIndicator", _adIndicator);
}

}  // namespace Fennmoor::Nookhaven::View
