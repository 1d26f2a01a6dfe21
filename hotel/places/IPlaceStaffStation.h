#pragma once

namespace Wadewell {

class Place;

// A place's staff station as the place sees it: the place tells it whose station it is at start. The
// staff service's station implements it.
class IPlaceStaffStation {
public:
    virtual ~IPlaceStaffStation() = default;
    virtual void Initialize(Place* place) = 0;
};

}  // namespace Wadewell
