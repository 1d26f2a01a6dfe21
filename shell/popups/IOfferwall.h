#pragma once
#include "platform/system/Event.h"

namespace Brackenfold::CentrilizedManager {

// What the ads facade uses of the offerwall service of the top layer (scene data names it by object path).
class IOfferwall {
public:
    virtual ~IOfferwall() = default;

    // Raised for every amount the service reports as earned.
    platform::Event<int> onOfferwallCreditAvaible;
    // Raised when a request for the wall has succeeded with content or has failed.
    platform::Event<> onOfferwallLoadedS;

    // Opens the wall.
    virtual void ShowOfferwall() = 0;
};

}  // namespace Brackenfold::CentrilizedManager
