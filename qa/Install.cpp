#include "qa/Install.h"

#include "platform/engine/Engine.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatMenuState.h"
#include "qa/menu/PointerInput.h"
#include "qa/menu/SnapshotCheatsUISection.h"
#include "qa/replay/ReplayReset.h"
#include "qa/tools/VarCheckerData.h"
#include "services/ads/LevelPlayAds.h"
#include "services/analytics/FirebaseManager.h"
#include "services/web/QaTools.h"

// The QA tools have no frame service; they fill the ads' tester check (a registered tester's device), the
// redemption of pushed cheats and the code field's QA tools, and each new world starts without counted cheats,
// and the cheat menu without pending edits or open panels.
void InstallQa() {
    using VuvodFramework::Cheats::CheatsManager;
    VuvodFramework::ToolManagers::Ads::LevelPlayAds::InstallTesterCheck(&CheatsManager::CheckSubscribeMe);
    // A pushed payload is counted under its message's "cheatCounter", and not counted without one.
    Brackenfold::CentrilizedManager::FirebaseManager::InstallCheatsRedeemer(
        [](const std::string& json, const std::optional<std::string>& counter) { CheatsManager::RedeemJSONCheats(json, counter.value_or("")); });
    // The code field's codes that the rewards server does not grant, their parameters, and the touch-overlay codes.
    Brackenfold::Http::QaTools::Install({
        .redeemCode = [](const std::string& code, const std::string& parameters, const std::string& countedName, std::function<void()> onFail) {
            CheatsManager::RedeemCode(code, parameters, countedName, std::move(onFail));
        },
        .cleanParameters = [](const std::string& parameter) {
            std::string clean;
            CheatsManager::CleanParameters(parameter, clean);
            return clean;
        },
        .setPointers = &PointerInput::SetActive,
        .pointersShown = &PointerInput::Shown,
    });
    platform::Engine::RegisterWorldSetup("CheatsManager", [](platform::Engine&) { CheatsManager::ResetStatics(); });
    platform::Engine::RegisterWorldSetup("PointerInput", [](platform::Engine&) { PointerInput::Instance = nullptr; });
    platform::Engine::RegisterWorldSetup("VarCheckerData", [](platform::Engine&) { VarCheckerData::ResetStatics(); });
    platform::Engine::RegisterWorldSetup("CheatMenu", [](platform::Engine&) { VuvodFramework::Cheats::ResetCheatMenuState(); });
    platform::Engine::RegisterWorldSetup("SnapshotSection", [](platform::Engine&) { VuvodFramework::Cheats::SnapshotCheatsUISection::ResetStatics(); });
    platform::Engine::RegisterWorldSetup("ReplayInputs", [](platform::Engine&) { Brackenfold::VuvodFramework::ReplayInputsSystem::ResetReplayState(); });
}
