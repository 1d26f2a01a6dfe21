#include "qa/Install.h"

#include "platform/engine/Engine.h"
#include "qa/cheats/CheatsManager.h"

// The QA tools have no frame service and fill no port; each new world starts without registered cheats.
void InstallQa() {
    platform::Engine::RegisterWorldSetup("CheatsManager", [](platform::Engine&) { VuvodFramework::Cheats::CheatsManager::ResetStatics(); });
}
