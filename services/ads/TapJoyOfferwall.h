#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/sdk/Offerwall.h"
#include "platform/system/Event.h"
#include "shell/popups/IOfferwall.h"

// Connects the offerwall service, opens the wall on request and reports the currency earned there. A
// player who counts as a minor never reaches the service.
class TapJoyOfferwall : public platform::Behaviour, public Brackenfold::CentrilizedManager::IOfferwall {
public:
    static constexpr const char* PlacementName = "offerwall_unit";
    // The service's key of this build: the build key "TapJoy.SdkKey" (never a constant of the code or the scene).
    static std::string SdkKey();

    // onOfferwallCreditAvaible and onOfferwallLoadedS are those of the facade's port (IOfferwall).

    // Opens the wall (not for minors, not before the service is connected).
    void ShowOfferwall() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Connect();
    std::shared_ptr<platform::sdk::OfferwallPlacement> offerWallPlacement;
    platform::ScopedSubscription _earned, _requested, _requestFailed;
};
