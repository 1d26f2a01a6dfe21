#include "qa/Install.h"

#include "platform/engine/Engine.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatMenuState.h"
#include "services/ads/LevelPlayAds.h"

// The QA tools have no frame service; they fill the ads' tester check (a registered tester's device) and each
// new world starts without registered cheats, and the cheat menu without pending edits or open panels.
void InstallQa() {
    VuvodFramework::ToolManagers::Ads::LevelPlayAds::InstallTesterCheck(&VuvodFramework::Cheats::CheatsManager::CheckSubscribeMe);
    platform::Engine::RegisterWorldSetup("CheatsManager", [](platform::Engine&) { VuvodFramework::Cheats::CheatsManager::ResetStatics(); });
    platform::Engine::RegisterWorldSetup("CheatMenu", [](platform::Engine&) { VuvodFramework::Cheats::ResetCheatMenuState(); });
}
