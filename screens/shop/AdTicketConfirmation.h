#pragma once
#include "core/patterns/EventBus.h"
#include "platform/engine/Component.h"

namespace Fennmoor::Nookhaven {
struct AdTicketRequested;
}

namespace Fennmoor::Nookhaven::View {

// Answers an ad button tapped while the player holds ad tickets: it asks whether to use a ticket instead
// of watching the ad ("ConfirmationPopup"). Yes runs the pre-ad callback, spends one ticket and calls the
// completion callback with whether the spend went through; no (the cancel button, the back key or any other
// close) runs the confirmation-closed callback. Each request is answered once. Without the popup template
// nothing is spent and the request is answered as closed.
//
// Scene data: {"type": "AdTicketConfirmation"} (the game scene's popups hold it).
class AdTicketConfirmation : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* TitleKey = "AdTicketConfirmTitle";
    static constexpr const char* MessageKey = "AdTicketConfirmMessage";
    static constexpr const char* UseKey = "AdTicketConfirmUse";
    static constexpr const char* CancelKey = "AdTicketConfirmCancel";

    void OnAdTicketRequested(Patterns::EventBus::IEventPublisher* publisher, const AdTicketRequested& request);

    void Start() override;
};

}  // namespace Fennmoor::Nookhaven::View
