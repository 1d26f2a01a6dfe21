#pragma once
#include <functional>

#include "platform/system/Event.h"

namespace Wadewell {

class Place;

// A zone's places as its reception sees them: whether one is free, whether a waiting guest needs the
// player's tap, a free one to hand out, and word when availability may have changed. The zone's
// places manager implements it; it is a component, so the reception holds it by reference.
class IReceptionPlaces {
public:
    virtual ~IReceptionPlaces() = default;

    virtual bool HasAvailablePlaces() = 0;
    // Whether the player must tap a waiting guest before it is served.
    virtual bool RequiresInteraction() const = 0;
    // A free place, or null.
    virtual Place* GetRandomAvailablePlace() = 0;
    // Calls the listener whenever a place's guests, capacity or lock may have changed.
    virtual platform::EventHandle SubscribeAvailabilityChanged(std::function<void()> listener) = 0;
};

}  // namespace Wadewell
