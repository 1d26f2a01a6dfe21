#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/Offerwall.h"
#include "platform/system/Event.h"
#include "shell/popups/IOfferwall.h"

// Connects the offerwall service 3 s after it is enabled, opens the wall on request and reports the
// currency earned there. A player who counts as a minor never reaches the service: no connection, no wall,
// no balance queries, and its answers raise nothing.
class TapJoyOfferwall : public platform::Behaviour, public Brackenfold::CentrilizedManager::IOfferwall {
public:
    static constexpr const char* PlacementName = "offerwall_unit";
    static constexpr const char* BalanceKey = "currentEarnedCurrencyBalance";
    // The service's key of this build: the build key "TapJoy.SdkKey" (never a constant of the code or the scene).
    static std::string SdkKey();

    // onOfferwallCreditAvaible and onOfferwallLoadedS are those of the facade's port (IOfferwall).

    // Requests the wall's content and shows it when it arrives (not for minors, not before the service is
    // connected).
    void ShowOfferwall() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    platform::Routine WaitToInitializeTapjoy();
    void Subscribe();
    std::shared_ptr<platform::sdk::OfferwallPlacement> offerWallPlacement;
    platform::ScopedSubscription _subscriptions[16];
};
