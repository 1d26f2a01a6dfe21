#include "services/ads/TapJoyOfferwall.h"

#include "core/util/KeysFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "services/analytics/CCPA.h"

using platform::sdk::Offerwall;
using platform::sdk::OfferwallPlacement;

void TapJoyOfferwall::OnEnable() {
    Offerwall& wall = Offerwall::Get();
    _earned = wall.CurrencyEarned.Subscribe([this](const std::string&, int amount) {
        if (!CCPA::isMinor()) onOfferwallCreditAvaible.Raise(amount);
    });
    _requested = wall.RequestSucceeded.Subscribe([this](OfferwallPlacement& placement) {
        if (CCPA::isMinor() || placement.Name() != PlacementName) return;
        onOfferwallLoadedS.Raise();
        if (placement.IsContentAvailable()) placement.ShowContent();
    });
    _requestFailed = wall.RequestFailed.Subscribe([this](OfferwallPlacement& placement, const std::string&) {
        if (placement.Name() == PlacementName) onOfferwallLoadedS.Raise();
    });
    // The service is connected a little after start-up.
    Invoke([this] { Connect(); }, 3.0f);
}

void TapJoyOfferwall::OnDisable() {
    _earned.Reset();
    _requested.Reset();
    _requestFailed.Reset();
}

void TapJoyOfferwall::Connect() {
    if (CCPA::isMinor() || Offerwall::Get().IsConnected()) return;
    Offerwall::Get().Connect(SdkKey());
}

void TapJoyOfferwall::ShowOfferwall() {
    if (CCPA::isMinor() || !Offerwall::Get().IsConnected()) return;
    if (!offerWallPlacement) offerWallPlacement = Offerwall::Get().CreatePlacement(PlacementName);
    if (offerWallPlacement) offerWallPlacement->RequestContent();
}

std::string TapJoyOfferwall::SdkKey() { return TapJoyKeys::KeysFile::SdkKey(); }

NH_REGISTER_COMPONENT(TapJoyOfferwall);
