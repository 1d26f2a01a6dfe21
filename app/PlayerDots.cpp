/*
 * Red dots are found by their place under a HUD object, and the tips are claimed one tap per step.
 * The claim keeps no state of its own: the pending ad, the popup on top and the jar's counter tell
 * each step how far it has come. The way leads from the jar to the tips panel, then to its ad
 * button or plain claim, with a confirmation in between when an ad ticket is held.
 */
#include "app/PlayerDots.h"

#include "economy/cooldowns/IAdButton.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "progression/ads/AdsControllerBridge.h"
#include "screens/hud/CounterAmountView.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

namespace nookhaven::PlayerDots {

namespace {
// The first path that exists wins. The dot is returned whether lit or not, and a null holder gives
// null, so both callers below then answer false.
const platform::GameObject* DotOf(const platform::GameObject* holder) {
    if (!holder) return nullptr;
    for (const char* path : {"Badge/Dot", "Notify/Dot"})
        if (platform::Transform* dot = holder->transform()->Find(path)) return dot->gameObject();
    return nullptr;
}

// Unlike a plain lookup, this also refuses a button that is shown but not interactable, so no tap
// is spent on it.
platform::Button* ShownButton(const char* path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    auto* button = object && object->activeInHierarchy() ? object->GetComponent<platform::Button>() : nullptr;
    return button && button->interactable() ? button : nullptr;
}
}  // namespace

// True for an unlit dot as well: it tells that the button can show one.
bool HasDot(const platform::GameObject* holder) { return DotOf(holder) != nullptr; }

// A dot switched on under a hidden badge counts as off, since the player could not see it.
bool IsOn(const platform::GameObject* holder) {
    const platform::GameObject* dot = DotOf(holder);
    return dot && dot->activeInHierarchy();
}

// True means a tap was made or an ad is still pending, so a caller cannot take it as proof of a
// tap. The share is a fraction of the counter's capacity.
bool ClaimTipsStep(const TapFn& tap, double minimumShare) {
    // An ad under way ends before anything else is tapped.
    if (Fennmoor::Nookhaven::AdsControllerBridge::IsPending()) return true;
    Brackenfold::CentrilizedManager::PopupNavigationController* popups = Vuvod::PopUp();
    if (!popups) return false;
    // Holding an ad ticket, the tips panel's ad button asks over the panel whether to use one in place of the
    // ad: the player does.
    if (auto* top = popups->Top(); top && Brackenfold::CentrilizedManager::NavigationItem::PopupName(top->gameObject()) == "ConfirmationPopup") {
        // The confirmation is accepted only while the tips panel is showing too; one raised
        // elsewhere is left alone. The accept button is looked up under the top popup itself.
        platform::GameObject* panel = platform::GameObject::Find("Vuvod/Popups/TipsScreen");
        platform::Transform* accept = top->transform()->Find("Panel/AcceptButton");
        auto* button = accept && accept->gameObject()->activeInHierarchy() ? accept->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (!panel || !panel->activeInHierarchy() || !button) return false;
        tap(button, "the ad ticket confirmation's accept button");
        return true;
    }
    if (popups->IsPopupEnabled("TipsScreen")) {
        platform::Button* ad = ShownButton("Vuvod/Popups/TipsScreen/Panel/AdButton");
        // The button plays an advertisement only when an ad button drives it.
        if (ad && !ad->gameObject()->GetComponents<Fennmoor::Nookhaven::IAdButton>().empty()) {
            // The ticket changes only the preparation and the log line; the same button is tapped
            // either way.
            const bool ticket = Fennmoor::Nookhaven::EconomyManager::IsInstanceAvailable() && Fennmoor::Nookhaven::EconomyManager::Instance()->AdTicket() > 0;
            if (ticket) {
                platform::Log::Info("[HeadlessPlayer] Uses an ad ticket for three times the tips.");
            } else {
                // This has to come before the tap, so that a video is already available when the
                // button asks for one.
                platform::sdk::AdsMediation::Get().SetRewardedAvailable(true);  // the ad service has filled a video
                platform::Log::Info("[HeadlessPlayer] Watches an ad for three times the tips.");
            }
            tap(ad, "the tips panel's ad button");
            return true;
        }
        // Reached when the ad button is hidden, not interactable or not driven by an ad button
        // component; the tips are then claimed plainly.
        if (platform::Button* claim = ShownButton("Vuvod/Popups/TipsScreen/Panel/ClaimButton")) {
            tap(claim, "the tips panel's claim");
            return true;
        }
        return false;
    }
    // Another popup covers the HUD, so the jar has to wait.
    if (popups->IsAnyPopupOpen()) return false;
    platform::GameObject* jar = platform::GameObject::Find("Canvas/Hud/Tips");
    auto* view = jar ? jar->GetComponent<Fennmoor::Nookhaven::View::CounterAmountView>() : nullptr;
    // The counter is the one the jar's view is showing, so the amount judged is that of the jar on
    // screen.
    Fennmoor::Nookhaven::TipsCounter* counter = view ? view->CurrentCounter() : nullptr;
    platform::Button* button = jar && jar->activeInHierarchy() ? jar->GetComponent<platform::Button>() : nullptr;
    // With a share of 0.5 and a capacity of 40, 19 tips are too few and 20 are enough. The test
    // for more than zero keeps an empty jar shut even when the share or the capacity is 0.
    if (!counter || !button || !(counter->Tips() > 0) || counter->Tips() < minimumShare * counter->TipsCapacity()) return false;
    platform::Log::Info("[HeadlessPlayer] Opens the tips jar: " + Extensions::DisplayNumber(counter->Tips()) + " tips.");
    tap(button, "the tips jar");
    return true;
}

}  // namespace nookhaven::PlayerDots
