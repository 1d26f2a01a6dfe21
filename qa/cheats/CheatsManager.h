#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"
#include "qa/snapshots/SnapshotSystem.h"
#include "shell/startup/VuvodToolManager.h"

namespace VuvodFramework::Cheats {

// The QA tool manager, reached through Vuvod::CheatsManager() and initialized by the locator after the
// audio tool. At start-up it shows the cheat-menu button on the tester's device, loads the redeemed cheat
// counts ("CEMS") and, by whether the open-cheats code is among them, keeps or removes the snapshot
// folders. Remote cheats and the cheat menu build on it; the save snapshots are its class-wide state
// (SnapshotSystem).
class CheatsManager : public Brackenfold::CentrilizedManager::VuvodToolManager, public SnapshotSystem {
public:
    // The counts key of the open-cheats access code.
    static constexpr std::string_view OpenCheatsCode = "\xC3\xB1grovelamps";  // "ñgrovelamps"
    using Counts = std::vector<std::pair<std::string, int>>;

    platform::Ref<platform::GameObject> MenuToShow;
    platform::Ref<platform::GameObjectTemplate> templateToShow;
    platform::Ref<platform::GameObject> menu;

    void Init() override;

    void ShowButtonInMenu();
    void HideButtonMenu();
    void OpenCheatsMenu();

    // Loads the counts from "CEMS" into `cheats`; true only when they hold the open-cheats code and this
    // device is registered ("dUIToServer" = 1).
    static bool CheckSubscribeMe(Counts& cheats);
    // Counts one more use of a name and stores the counts.
    static void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name);
    // The in-memory copy of "CEMS", in the order names were first counted.
    static const Counts& cheats() { return _cheats; }

    void Deserialize(platform::SceneReader& reader) override;

    static void ResetStatics() {
        _cheats.clear();
        SnapshotSystem::ResetStatics();
    }

private:
    static Counts LoadCounts();
    static void StoreCounts();
    static bool HoldsOpenCheats(const Counts& counts);
    static inline Counts _cheats;
};

}  // namespace VuvodFramework::Cheats
