#pragma once
#include <vector>

#include "hotel/places/IPlaceGuest.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Vector.h"

namespace Wadewell {

// The spots of a place or an activity and the guests that hold them: every registered guest holds
// exactly one spot, and a spot is either free or held. Guests are kept in the order they registered;
// a guest destroyed meanwhile holds nothing (its spot is free again at the next look).
class GuestSpots {
public:
    // Every spot becomes free, in list order; nobody is registered.
    void Reset(const std::vector<platform::Ref<platform::Transform>>& spots);

    bool Holds(IPlaceGuest* guest) const;
    // Registers the guest on a free spot drawn uniformly; null (nothing changes) when no spot is free or
    // the guest is already registered.
    platform::Transform* Take(IPlaceGuest* guest);
    // The guest's spot goes back to the end of the free spots; false when it holds none here.
    bool Release(IPlaceGuest* guest);
    platform::Transform* SpotOf(IPlaceGuest* guest) const;

    // The registered guests in the order they registered.
    std::vector<IPlaceGuest*> Guests() const;
    int Count() const;
    int FreeCount() const;

private:
    struct Held {
        platform::InterfaceRef<IPlaceGuest> guest;
        IPlaceGuest* key;
        platform::Ref<platform::Transform> spot;
    };
    void Prune() const;

    mutable std::vector<Held> _held;
    mutable std::vector<platform::Ref<platform::Transform>> _available;
};

// Among the guests, in order, the one that is not scared and is nearest to the point (planar distance);
// the first met on a tie; null when there is none.
IPlaceGuest* NearestNotScared(const std::vector<IPlaceGuest*>& guests, platform::Vector2 position);

}  // namespace Wadewell
