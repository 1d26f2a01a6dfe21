#include "core/Install.h"

#include "core/inventory/InventoryDatabase.h"
#include "core/inventory/InventoryItemStoredDataInitializator.h"
#include "core/patterns/AddressablesPool.h"
#include "core/save/DialogueVariablesPort.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManager.h"
#include "core/util/AnalyticsHelper.h"
#include "core/util/KeysFile.h"
#include "core/util/VuvodRandom.h"
#include "platform/engine/Engine.h"

// The core's part of the frame table:
//   Input  20 debug lines   timed debug lines expire
// and the resets every new world starts with, in the order they run. Ports the core fills from the
// platform: the engine's analytics behind AnalyticsHelper.
void InstallCore() {
    ZQV_Framework::InstallDebugLineOverlay();
    ZQV_Framework::EngineAnalyticsService::InstallPlatformService();
    // Flowchart variables of the SaveManager scope are the save's variables.
    Brackenfold::VuvodFramework::InstallDialogueVariables();

    using platform::Engine;
    namespace Inventory = Brackenfold::VuvodFramework::Inventory;
    Engine::RegisterWorldSetup("InventoryDatabase", [](Engine&) { Inventory::InventoryDatabase::ResetForNewWorld(); });
    // Every item's stored data is read once the first scene (and with it the save) has loaded.
    Engine::RegisterAfterFirstSceneLoad(&Inventory::InventoryItemStoredDataInitializator::Initialize);
    Engine::RegisterWorldSetup("AddressablesPool", [](Engine&) { Fennmoor::AddressableTools::AddressablesPool::Reset(); });
    Engine::RegisterWorldSetup("SaveManager", [](Engine&) { Brackenfold::VuvodFramework::SaveManager::ResetForNewWorld(); });
    // The save's debounce ends with a write of the stored preferences: changes made meanwhile go with it.
    Engine::SetPreferencesWriterPending([] { return Brackenfold::VuvodFramework::SaveController::SaveTimerPending(); });
    Brackenfold::TimeManager::InstallDateEvents();
    Brackenfold::TimeManager::InstallNTimeManager();
    ZQV_Framework::InstallDatesManager();
    Engine::RegisterWorldSetup("BuildKeys", [](Engine&) { ::VuvodFramework::BuildKeys::Reload(); });
    ZQV_Framework::InstallTweenManager();
    Engine::RegisterWorldSetup("VuvodRandom", [](Engine&) { Brackenfold::VuvodRandom::Reset(); });
}
