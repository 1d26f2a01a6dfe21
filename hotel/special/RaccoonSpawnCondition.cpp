/*
 * Answers the spawn question afresh on each call from RaccoonActions' static lookups and keeps no
 * state; a missing main zone counts as nobody to scare.
 */
#include "hotel/special/RaccoonSpawnCondition.h"

#include "hotel/places/Place.h"
#include "hotel/special/RaccoonActions.h"
#include "hotel/zones/ZoneManager.h"

NH_REGISTER_ASSET_AS(Wadewell::RaccoonSpawnCondition, "RaccoonSpawnCondition");

namespace Wadewell {

bool RaccoonSpawnCondition::ShouldSpawn() {
    ZoneManager* main = RaccoonActions::MainZone();
    if (!main || main->GuestsInZoneCount() <= 0) return false;
    for (Place* place : RaccoonActions::MainZonePlaces())
        if (place->IsInUse()) return true;
    return false;
}

}  // namespace Wadewell
