#include "app/PlayerOffer.h"

#include "economy/currencies/EconomyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "progression/ads/AdsControllerBridge.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace nookhaven::PlayerOffer {

namespace {
constexpr const char* kSeed = "Canvas/Dandelion/Seed";

int gTaken = 0;
}  // namespace

bool Step(const TapFn& tap) {
    auto* popups = ::Vuvod::PopUp();
    if (Fennmoor::Nookhaven::AdsControllerBridge::IsPending() || (popups && popups->IsAnyPopupOpen())) return false;
    // Holding an ad ticket, the offer's button would spend it: the player keeps its tickets for the tips jar.
    if (Fennmoor::Nookhaven::EconomyManager::IsInstanceAvailable() && Fennmoor::Nookhaven::EconomyManager::Instance()->AdTicket() > 0) return false;
    platform::GameObject* seed = platform::GameObject::Find(kSeed);
    auto* button = seed && seed->activeInHierarchy() ? seed->GetComponent<platform::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    platform::Log::Info("[HeadlessPlayer] Takes the floating offer (an ad).");
    ++gTaken;
    platform::sdk::AdsMediation::Get().SetRewardedAvailable(true);  // the ad service has filled a video
    tap(button, "the floating offer");
    return true;
}

int Taken() { return gTaken; }

}  // namespace nookhaven::PlayerOffer
