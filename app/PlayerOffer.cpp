#include "app/PlayerOffer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "progression/ads/AdsControllerBridge.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace nookhaven::PlayerOffer {

namespace {
constexpr const char* kSeed = "Canvas/Dandelion/Seed";
// The notice the ads bridge opens when no ad could play: a fresh copy of its template.
constexpr const char* kNotice = "AdNotAvailable PopUp(Clone)";

int gTaken = 0;
}  // namespace

bool Step(const TapFn& tap) {
    auto* popups = ::Vuvod::PopUp();
    if (auto* notice = popups ? popups->GetPopupIfIsOnTop(kNotice) : nullptr) {
        platform::Transform* close = notice->transform()->Find("Panel/CloseButton");
        if (auto* button = close ? close->gameObject()->GetComponent<platform::Button>() : nullptr) {
            tap(button, "the notice's close button");
            return true;
        }
    }
    if (Fennmoor::Nookhaven::AdsControllerBridge::IsPending() || (popups && popups->IsAnyPopupOpen())) return false;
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
