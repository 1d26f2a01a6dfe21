#pragma once
#include <functional>

#include "core/patterns/EventBus.h"
#include "economy/cooldowns/IAdButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
}

namespace Fennmoor::Nookhaven::View {

// The rewarded-ad button of the shop's tiles, the tips panel, the rush popup and the floating offer. A tap
// while the player holds an ad ticket asks for the ticket to stand in for the ad (AdTicketRequested, which
// the ticket confirmation answers); otherwise it shows the placement's ad through the ad bridge and hands
// the result to the caller's completion callback. Its marks show whether a ticket or an ad will be used.
//
// Scene data: {"type": "AdButton", "_adCategory": 0 rewarded | 1 interstitial, "_adType": placement,
// "_button": path of the Button, "_ticketsIndicator", "_adIndicator": paths}. The button binds
// {"component": "AdButton", "method": "OnClicked"}.
class AdButton : public platform::Behaviour, public IAdButton, public Patterns::EventBus::IEventPublisher {
public:
    void Initialize(std::function<void()> confirmationTriggeredCallback, std::function<void()> confirmationClosedCallback,
                    std::function<void()> preAdStartedCallback, std::function<void(bool)> adCompletedCallback,
                    AdsControllerBridge::AdType adType, AdsControllerBridge::AdCategory adCategory) override;

    void OnClicked();
    void WatchAd();
    void OnAdCompleted(bool result);
    void OnAdTicketsChanged(double amount);
    void SetInteractable(bool isInteractable);

    AdsControllerBridge::AdType AdType() const { return _adType; }
    AdsControllerBridge::AdCategory AdCategory() const { return _adCategory; }
    platform::Button* Button() const { return _button.Get(); }

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool Interactable() const;

    AdsControllerBridge::AdCategory _adCategory{};
    AdsControllerBridge::AdType _adType{};
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::GameObject> _ticketsIndicator;
    platform::Ref<platform::GameObject> _adIndicator;
    std::function<void()> _confirmationTriggeredCallback;
    std::function<void()> _confirmationClosedCallback;
    std::function<void()> _preAdStartedCallback;
    std::function<void(bool)> _adCompletedCallback;
};

}  // namespace Fennmoor::Nookhaven::View
