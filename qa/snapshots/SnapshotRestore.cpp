// Restoring a snapshot: the save, the game clock's keys and the branches.
#include "core/save/SaveManager.h"
#include "core/save/SaveText.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"
#include "qa/snapshots/SnapshotRestoreKeys.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace VuvodFramework::Cheats {

using Brackenfold::VuvodFramework::SaveManager;
using platform::Log;
using platform::device::NativeDialogs;

namespace {
void Tell(const std::string& text) {
    NativeDialogs::ShowToast(text);
    Log::Error(text);
}
}  // namespace

bool SnapshotSystem::RestoreSnapshot(const SnapShot::Ptr& snapShot) {
    if (!SHDB) {
        NativeDialogs::ShowToast(ClosedHint);
        Log::Info(ClosedHint);
        return false;
    }
    if (!snapShot) return false;
    // The snapshot is checked before anything changes: a restore that cannot finish leaves the keys, the
    // branches and the save as they were (and the automatic snapshots running).
    if (!SHDB->CheckSnapshotFile(snapShot)) {
        Tell("The snapshot \"" + snapShot->Name() + "\" has no save file; its record was removed and nothing was restored.");
        return false;
    }
    const std::optional<std::string> text = snapShot->GetJSON();
    std::string error = "its file could not be read";
    if (!text || !Brackenfold::VuvodFramework::SaveText::Read(*text, &error, false)) {
        Tell("The snapshot \"" + snapShot->Name() + "\" could not be restored: " + error + ". Nothing was changed.");
        return false;
    }

    StopAutoSnapshots();
    Log::Info(snapShot->Timestamp().ToString());
    const bool backToPresent = SnapshotRestoreKeys::RecordRestore(snapShot->Filename(), snapShot->Timestamp(), [] {
        // The last seconds of play belong to the present state: the pending save is written first.
        SaveManager::Serialize();
        SnapShot::Ptr present = MakeSnapshot(TypeSH::trigger);
        if (!present) return std::string();
        present->Name("Present");
        SaveDB();
        return present->Filename();
    });
    Log::Info("Restore to " + snapShot->NextFile());
    // The "Present" snapshot may just have become the target's successor: the record is shared, so this
    // reads its links as they are now.
    if (!snapShot->NextFile().empty()) {
        lastBranchId(lastBranchId() + 1);
        currentBranchId(lastBranchId());
    } else {
        currentBranchId(snapShot->Branch());
    }
    if (backToPresent) RemoveSnapshot(snapShot);
    if (!ApplySnap(*text)) {
        Tell("The snapshot \"" + snapShot->Name() + "\" could not be put in place; the save was left as it was.");
        return false;
    }
    return true;
}

bool SnapshotSystem::RestoreSnapshot(std::string_view fileName) {
    if (!SHDB) {
        Log::Info("Snapshot database not initialized");
        return false;
    }
    for (const auto& s : SHDB->snapShot)
        if (s->Filename() == fileName) {
            Log::Info("Restoring the snapshot " + s->Name() + " (" + s->Filename() + ")");
            return RestoreSnapshot(SnapShot::Ptr(s));
        }
    Log::Info("No snapshot of the file " + std::string(fileName));
    return false;
}

bool SnapshotSystem::ApplySnap(std::string_view snap) {
    platform::EventHandle reload = SaveManager::OnSaveRestoreBackUp().Subscribe([] { ReloadScene(); });
    const bool restored = SaveManager::RestoreBackup(snap);
    SaveManager::OnSaveRestoreBackUp().Unsubscribe(reload);
    return restored;
}

void SnapshotSystem::ReloadScene() { platform::SceneManager::LoadScene(0); }

}  // namespace VuvodFramework::Cheats
