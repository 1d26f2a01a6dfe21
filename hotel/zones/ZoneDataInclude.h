#pragma once
// The economy's zone data (ZoneData, ZonesGroup) as the hotel uses it. While the economy's zones are not
// in this tree yet, a stand-in of the members the hotel reads takes their place; it goes away with them.
#if __has_include("economy/zones/ZoneData.h")
#include "economy/zones/ZoneData.h"
#if __has_include("economy/zones/ZonesGroup.h")
#include "economy/zones/ZonesGroup.h"
#endif
#else
#include "hotel/zones/ZoneDataStandIn.h"
#endif
