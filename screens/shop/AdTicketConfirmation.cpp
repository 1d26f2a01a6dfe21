/*
 * Asks the player whether to spend an ad ticket in place of watching an ad, and answers the button
 * that asked. Each AdTicketRequested event fills the shared confirmation popup with labels and
 * callbacks, then presents it. Accepting spends one ticket and reports whether that worked;
 * cancelling or closing runs the request's closed callback instead.
 */
#include "screens/shop/AdTicketConfirmation.h"

#include <memory>

#include "economy/currencies/EconomyManager.h"
#include "economy/currencies/EconomyMessages.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localization.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::ConfirmationPopup;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(AdTicketConfirmation);

void AdTicketConfirmation::Start() {
    Listen(EventBus::Instance().Messages<AdTicketRequested>(), this, &AdTicketConfirmation::OnAdTicketRequested);
}

namespace {
void SetLabel(platform::TextGraphic* label, const char* key) {
    if (label) label->SetText(Lexmere::Localization::Get(key));
}
}  // namespace

void AdTicketConfirmation::OnAdTicketRequested(Patterns::EventBus::IEventPublisher*, const AdTicketRequested& request) {
    // Whichever way the popup ends, the request is answered once.
    auto answered = std::make_shared<bool>(false);
    auto closed = [answered, callback = request.ConfirmationClosedCallback] {
        if (std::exchange(*answered, true)) return;
        if (callback) callback();
    };
    PopupNavigationController* popups = Vuvod::PopUp();
    ConfirmationPopup* popup = popups ? popups->GetPopup<ConfirmationPopup>() : nullptr;
    // The closed callback still runs here, so the caller learns that its request has ended.
    if (!popup) {
        platform::Log::Error("[AdTicketConfirmation] There is no confirmation popup to ask whether to use an ad ticket; no ticket is used.");
        closed();
        return;
    }
    SetLabel(popup->title(), TitleKey);
    SetLabel(popup->message(), MessageKey);
    SetLabel(popup->acceptTitle(), UseKey);
    SetLabel(popup->cancelTitle(), CancelKey);
    // Captures the request by value, because the player answers after this handler has returned.
    popup->SetOnAccept([answered, request] {
        // The flag is set before the pop: if popping triggers the close callback, that callback
        // finds the request answered and stays silent.
        if (std::exchange(*answered, true)) return;
        if (PopupNavigationController* stack = Vuvod::PopUp()) stack->PopNavigationItem();
        if (request.PreAdStartedCallback) request.PreAdStartedCallback();
        // A failed spend, or no EconomyManager, reaches the caller as false.
        const bool spent = EconomyManager::IsInstanceAvailable() && EconomyManager::Instance()->SpendCurrency(1, CurrencyType::AdTicket);
        if (request.AdCompletedCallback) request.AdCompletedCallback(spent);
    });
    popup->SetOnCancel([closed] {
        if (PopupNavigationController* stack = Vuvod::PopUp()) stack->PopNavigationItem();
        closed();
    });
    // Covers a popup closed without either button. After a cancel, the shared flag turns a second
    // call into a no-op.
    popup->SetOpenCloseCallbacks(nullptr, closed);
    popups->PresentNavigationItem(popup);
}

}  // namespace Fennmoor::Nookhaven::View
