#pragma once
#include "core/util/AssetCreationInfo.h"

namespace Brackenfold::VuvodFramework::Inventory {

// Editor markers that show a field as a choice of an inventory or of an item; no effect at run time.
struct InventoryAttribute {};
struct InventoryItemAttribute {};

// What the editor's creation tool is given to create an inventory or an item.
class InventoryDataCreationInfo : public ZQV_Framework::AssetCreationInfo {};
class InventoryItemDataCreationInfo : public ZQV_Framework::AssetCreationInfo {};

}  // namespace Brackenfold::VuvodFramework::Inventory
