#include "core/inventory/InventoryItemStoredDataInitializator.h"

#include "core/inventory/InventoryDatabase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace Brackenfold::VuvodFramework::Inventory {

void InventoryItemStoredDataInitializator::Initialize() {
    for (InventoryItemData* item : InventoryDatabase::GetAllItems()) item->InitializeStoredData();
}

NH_STATIC_INIT(+[] { platform::Engine::RegisterAfterFirstSceneLoad(&InventoryItemStoredDataInitializator::Initialize); });

}  // namespace Brackenfold::VuvodFramework::Inventory
