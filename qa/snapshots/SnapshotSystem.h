#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"
#include "qa/snapshots/SnapShot.h"
#include "qa/snapshots/SnapShotDB.h"

namespace platform::net {
class HttpOperation;
}

namespace VuvodFramework::Cheats {

// The save snapshots of the QA tools, class-wide state of the cheats manager (which derives from this):
// the store (open only while the open-cheats code is counted), the automatic snapshots, the restore that
// takes the game back to a snapshot with its clock, and the exchange with the remote-cheats server.
// Main thread only.
class SnapshotSystem {
public:
    using TypeSH = Cheats::TypeSH;
    static constexpr int MaxDefault = 100;
    static constexpr int timeToSnapshotDefault = 0;
    // Shown and logged when the store is closed.
    static constexpr const char* ClosedHint = "Usa \xC3\xB1RegisterOwl y \xC3\xB1GroveLamps para acceder a las snapshots";

    // ---- class-wide state ----
    static inline std::shared_ptr<SnapShotDB> SHDB;  // none while the store is closed
    static inline bool disableSnapShotsTimer = false;
    // The outcomes of the snapshot operations (OnUploadDefSuccess is never raised). Listeners leave by
    // their handles; the events themselves are never replaced.
    static inline platform::Event<> OnSnapshotCreated;
    static inline platform::Event<int> OnUploadSetSuccess, OnUploadDefSuccess;
    static inline platform::Event<> OnUploadSetFail, OnUpdateSetSuccess, OnUpdateSetFail, OnDownloadSetSuccess, OnDownloadSetFail;

    // ---- stored settings ("MasSnapShots", "timeToSnapshot": a negative value counts as 0) ----
    static int MaxSnapShots();
    static void MaxSnapShots(int value);
    static int TimeToSnapshot();
    static void TimeToSnapshot(int value);
    static int lastSnapshotID();
    static void lastSnapshotID(int value);
    // "branchId" and "currBranchId": reading one stores 0 when it is missing.
    static int lastBranchId();
    static void lastBranchId(int value);
    static int currentBranchId();
    static void currentBranchId(int value);

    // ---- the store ----
    // Creates the folders "SnapShotsToAdd" and "SnapShots" and reads "SHDB.txt" when the store is closed.
    static void OpenStore();
    // Deletes "SnapShotsToAdd", "SnapShots" and "SHDB.txt"; the store is closed.
    static void DeleteStoreFiles();
    static bool IsOpen() { return SHDB != nullptr; }
    // A snapshot of the save as last written; none (logged) while the store is closed.
    static SnapShot::Ptr MakeSnapshot(TypeSH type);
    static void SaveDB();
    static int GetSnapshotsCount();
    // The database's list itself; an empty list while the store is closed.
    static std::vector<SnapShot::Ptr>& GetAllSnapShots();
    static void RemoveSnapshot(const SnapShot::Ptr& snapShot);
    // Opens the store when the open-cheats code is counted (no automatic snapshots); its list.
    static std::vector<SnapShot::Ptr>& GetAllSnapShotsEditor();
    // Imports the save texts of "SnapShotsToAdd" as important "backup" snapshots.
    static void AnalizePublicSnapshotsFolder();

    // ---- automatic snapshots ----
    // The routine: a snapshot of `type` every "timeToSnapshot" seconds (the first at once), read afresh at
    // every pass; while the period is 0 it looks again every 30 s.
    static platform::Routine SaveSnapshot(TypeSH type);
    // Starts the routine on `owner` (the cheats manager), replacing one that runs.
    static void StartAutoSnapshots(platform::Behaviour* owner, TypeSH type = TypeSH::time);
    static void StopAutoSnapshots();
    static bool AutoSnapshotsRunning();

    // ---- restore ----
    // Takes the game back to a snapshot: the present state is kept as the "Present" snapshot at the first
    // restore, the game clock continues from the snapshot's time, a snapshot with a successor starts a new
    // branch, and the first scene loads with its save. False when nothing was restored: the store is
    // closed, the snapshot's file is missing (its record is dropped) or its text is not a save.
    static bool RestoreSnapshot(const SnapShot::Ptr& snapShot);
    // The first snapshot of that file (the menu's way back passes "SnapShotOriginal").
    static bool RestoreSnapshot(std::string_view fileName);
    // Puts a save text in place and loads the first scene; false (nothing changed) when it is not a save.
    static bool ApplySnap(std::string_view snap);
    static void ReloadScene();
    static void Ok() {}

    // ---- the remote-cheats server ----
    // Uploads a snapshot that has no server id; `json` none sends its file's save text.
    static void UploadSnapshot(const SnapShot::Ptr& snapShot, std::optional<std::string> json = std::nullopt);
    // Fetches a snapshot by its server id, given as text ("007" asks for 7).
    static void DownloadSnapshot(const std::string& idSnapshotServer);
    // Adds a downloaded snapshot to the store and stores the database.
    static void ReciveSnapshot(std::string_view JSON, const SnapShot::Ptr& snapShotDefinition);
    static void OnUploadSuccess(const platform::net::HttpOperation& request);
    static void OnDownloadSuccess(const platform::net::HttpOperation& request);
    // The remote-cheats server's address of a path ("/game/snapshots"); none (logged) when the setting is
    // unusable.
    static std::optional<std::string> ServerAddress(std::string_view path);

    // A new world: the store closed, no routine, the events without listeners.
    static void ResetStatics();

private:
    static inline platform::Ref<platform::Behaviour> _routineOwner;
    static inline platform::Coroutine _saveSnapRoutine;
};

}  // namespace VuvodFramework::Cheats
