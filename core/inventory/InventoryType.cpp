/*
 * Defines the fixed InventoryType members, each a constant with a number and its own name as text,
 * and lists them by address in number order, 0 to 27. A new member needs its declaration in the
 * class, a macro line and an entry in DeclaredMembers; the compiler does not notice if the list
 * entry is forgotten.
 */
#include "core/inventory/InventoryType.h"

namespace Brackenfold::VuvodFramework::Inventory {

// The # operator turns the member's identifier into its text, so (7, Zone00_Campfire) defines
// InventoryType::Zone00_Campfire{7, "Zone00_Campfire"}. Renaming a member therefore changes its
// text as well.
#define NH_INVENTORY_TYPE(id, member) const InventoryType InventoryType::member{id, #member};
NH_INVENTORY_TYPE(0, None)
NH_INVENTORY_TYPE(1, Zone00_Tent1)
NH_INVENTORY_TYPE(2, Zone00_Tent2)
NH_INVENTORY_TYPE(3, Zone00_Tent3)
NH_INVENTORY_TYPE(4, Zone00_Tent4)
NH_INVENTORY_TYPE(5, Zone00_Tent5)
NH_INVENTORY_TYPE(6, Zone00_Tent6)
NH_INVENTORY_TYPE(7, Zone00_Campfire)
NH_INVENTORY_TYPE(8, Zone00_GenericFill)
NH_INVENTORY_TYPE(9, Zone00_LazySpotA)
NH_INVENTORY_TYPE(10, Zone00_EatingZone)
NH_INVENTORY_TYPE(11, Zone00_FrontTent)
NH_INVENTORY_TYPE(12, Zone00_LazySpotB)
NH_INVENTORY_TYPE(13, Zone00_FishingSpot)
NH_INVENTORY_TYPE(14, Zone00_Theme)
NH_INVENTORY_TYPE(15, Zone00_Gate)
NH_INVENTORY_TYPE(16, CampService)
NH_INVENTORY_TYPE(17, NormalVisitors)
NH_INVENTORY_TYPE(18, UnwantedVisitors)
NH_INVENTORY_TYPE(19, SpecialVisitors)
NH_INVENTORY_TYPE(20, Zones)
NH_INVENTORY_TYPE(21, GuideTodoTasks)
NH_INVENTORY_TYPE(22, TeamManagers)
NH_INVENTORY_TYPE(23, Zone01_Signboard)
NH_INVENTORY_TYPE(24, Zone01_Tips)
NH_INVENTORY_TYPE(25, Zone01_WaterFloat)
NH_INVENTORY_TYPE(26, Zone01_RiverDock)
NH_INVENTORY_TYPE(27, Zone01_SignPost)
#undef NH_INVENTORY_TYPE

std::vector<const InventoryType*> InventoryType::DeclaredMembers() {
    // The pointers refer to static objects and stay valid while the program runs, so callers must
    // not delete them.
    return {&None,
            &Zone00_Tent1,
            &Zone00_Tent2,
            &Zone00_Tent3,
            &Zone00_Tent4,
            &Zone00_Tent5,
            &Zone00_Tent6,
            &Zone00_Campfire,
            &Zone00_GenericFill,
            &Zone00_LazySpotA,
            &Zone00_EatingZone,
            &Zone00_FrontTent,
            &Zone00_LazySpotB,
            &Zone00_FishingSpot,
            &Zone00_Theme,
            &Zone00_Gate,
            &CampService,
            &NormalVisitors,
            &UnwantedVisitors,
            &SpecialVisitors,
            &Zones,
            &GuideTodoTasks,
            &TeamManagers,
            &Zone01_Signboard,
            &Zone01_Tips,
            &Zone01_WaterFloat,
            &Zone01_RiverDock,
            &Zone01_SignPost};
}

}  // namespace Brackenfold::VuvodFramework::Inventory
