/*
 * Walks the database's item list, so stored values are read up front instead of on each item's
 * first use.
 */
#include "core/inventory/InventoryItemStoredDataInitializator.h"

#include "core/inventory/InventoryDatabase.h"

namespace Brackenfold::VuvodFramework::Inventory {

void InventoryItemStoredDataInitializator::Initialize() {
    for (InventoryItemData* item : InventoryDatabase::GetAllItems()) item->InitializeStoredData();
}

}  // namespace Brackenfold::VuvodFramework::Inventory
