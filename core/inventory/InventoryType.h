#pragma once
#include <string_view>
#include <vector>

#include "core/util/Enumeration.h"

namespace Brackenfold::VuvodFramework::Inventory {

// The kind of an inventory (an item group of the catalogue).
class InventoryType : public ZQV_Framework::EnumerationOf<InventoryType> {
public:
    static constexpr std::string_view FullTypeName = "Brackenfold.VuvodFramework.Inventory.InventoryType";
    using EnumerationOf::EnumerationOf;
    // A new inventory holds this: id 0 and no name (the name is filled from the member on first read).
    InventoryType() : EnumerationOf(0, "") {}

    static const InventoryType None, Zone00_Tent1, Zone00_Tent2, Zone00_Tent3, Zone00_Tent4, Zone00_Tent5, Zone00_Tent6,
        Zone00_Campfire, Zone00_GenericFill, Zone00_LazySpotA, Zone00_EatingZone, Zone00_FrontTent, Zone00_LazySpotB,
        Zone00_FishingSpot, Zone00_Theme, Zone00_Gate, CampService, NormalVisitors, UnwantedVisitors, SpecialVisitors, Zones,
        GuideTodoTasks, TeamManagers, Zone01_Signboard, Zone01_Tips, Zone01_WaterFloat, Zone01_RiverDock, Zone01_SignPost;

    static std::vector<const InventoryType*> DeclaredMembers();
};

}  // namespace Brackenfold::VuvodFramework::Inventory
