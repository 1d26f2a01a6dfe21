/*
 * Holds the snapshot store in one shared pointer, SHDB, and treats a null pointer as a closed
 * store: making, removing and importing then only log. OpenStore fills it from disk, and every
 * operation here that changes the records ends in SaveDB, which writes them back. A coroutine on
 * an owner behaviour makes snapshots on a timer, with its period kept in the preferences, so the
 * setting outlives the session while the routine does not.
 */
#include "qa/snapshots/SnapshotSystem.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Preferences.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "qa/cheats/CheatsManager.h"

namespace VuvodFramework::Cheats {

using platform::Log;
using platform::Preferences;
using platform::device::PersistentData;

namespace {
constexpr const char* kMax = "MasSnapShots";
constexpr const char* kPeriod = "timeToSnapshot";
constexpr const char* kLastId = "lastSnapshotID";
constexpr const char* kBranch = "branchId";
constexpr const char* kCurrentBranch = "currBranchId";
constexpr const char* kToAdd = "SnapShotsToAdd";
constexpr const char* kNotInitialized = "Snapshot database not initialized";

// Writes the 0 as well as returning it, so after the first read HasKey is true for the branch
// keys.
int ReadCreating(const char* key) {
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
    return Preferences::GetInt(key, 0);
}
}  // namespace

// The clamp is on reading only, since the setter stores the value as given: after MaxSnapShots(-5)
// the preference holds -5 and this returns 0. A missing key gives 100.
int SnapshotSystem::MaxSnapShots() { return std::max(0, Preferences::GetInt(kMax, MaxDefault)); }
void SnapshotSystem::MaxSnapShots(int value) { Preferences::SetInt(kMax, value); }
int SnapshotSystem::TimeToSnapshot() { return std::max(0, Preferences::GetInt(kPeriod, timeToSnapshotDefault)); }
void SnapshotSystem::TimeToSnapshot(int value) { Preferences::SetInt(kPeriod, value); }
int SnapshotSystem::lastSnapshotID() { return Preferences::GetInt(kLastId, 0); }
void SnapshotSystem::lastSnapshotID(int value) { Preferences::SetInt(kLastId, value); }
int SnapshotSystem::lastBranchId() { return ReadCreating(kBranch); }
void SnapshotSystem::lastBranchId(int value) { Preferences::SetInt(kBranch, value); }
int SnapshotSystem::currentBranchId() { return ReadCreating(kCurrentBranch); }
void SnapshotSystem::currentBranchId(int value) { Preferences::SetInt(kCurrentBranch, value); }

void SnapshotSystem::OpenStore() {
    PersistentData::CreateDirectory(PersistentData::Combine(kToAdd));
    PersistentData::CreateDirectory(PersistentData::Combine(SnapShot::Folder));
    // An open store is kept as it is, so a second call neither reloads the file over records in
    // memory nor replaces the object behind SHDB.
    if (!SHDB) SHDB = std::make_shared<SnapShotDB>(SnapShotDB::Load());
}

void SnapshotSystem::DeleteStoreFiles() {
    // The timer stops and the store closes before the files go, so no later pass of the routine
    // writes into the deleted folders.
    StopAutoSnapshots();
    SHDB.reset();
    for (const char* folder : {kToAdd, SnapShot::Folder})
        if (const std::string path = PersistentData::Combine(folder); PersistentData::DirectoryExists(path)) PersistentData::DeleteDirectory(path);
    if (const std::string path = PersistentData::Combine(SnapShotDB::FileName); PersistentData::FileExists(path)) PersistentData::DeleteFile(path);
}

SnapShot::Ptr SnapshotSystem::MakeSnapshot(TypeSH type) {
    if (!SHDB) {
        Log::Error(kNotInitialized);
        return nullptr;
    }
    // Raised before the backup is taken and added, so a listener that reads the list does not find
    // the new snapshot yet.
    OnSnapshotCreated.Raise();
    Log::Info("Snapshot " + std::string(TypeSHName(type)));
    SnapShot::Ptr made = SHDB->AddSnapshot(Brackenfold::VuvodFramework::SaveManager::MakeBackup(), type);
    SaveDB();
    return made;
}

void SnapshotSystem::SaveDB() {
    if (SHDB) SHDB->Save();
}

// Counts what the database calls not important, so it can be smaller than the size of
// GetAllSnapShots.
int SnapshotSystem::GetSnapshotsCount() { return SHDB ? SHDB->NotImportantCount() : 0; }

std::vector<SnapShot::Ptr>& SnapshotSystem::GetAllSnapShots() {
    if (SHDB) return SHDB->snapShot;
    // Static because a reference is returned, and cleared at each call because a caller may have
    // added to it.
    static std::vector<SnapShot::Ptr> none;
    none.clear();
    return none;
}

void SnapshotSystem::RemoveSnapshot(const SnapShot::Ptr& snapShot) {
    if (!SHDB) {
        Log::Info(kNotInitialized);
        return;
    }
    SHDB->RemoveSnapshot(snapShot);
    SaveDB();
}

std::vector<SnapShot::Ptr>& SnapshotSystem::GetAllSnapShotsEditor() {
    if (!SHDB) {
        // The counts as stored: the store opens for a tester who counted the open-cheats code.
        CheatsManager::Counts counts;
        CheatsManager::CheckSubscribeMe(counts);
        const std::optional<std::string> code = CheatsManager::OpenCheatsCode();
        // With no code, or a code that is not among the counts, the store stays closed and the
        // empty list is returned.
        if (code && std::any_of(counts.begin(), counts.end(), [&](const auto& c) { return c.first == *code; })) OpenStore();
    }
    return GetAllSnapShots();
}

void SnapshotSystem::AnalizePublicSnapshotsFolder() {
    if (!SHDB) {
        Log::Info(kNotInitialized);
        return;
    }
    // Read once, so all records of one import are shifted alike: with an offset of +1 h, a file
    // created at 23:30 UTC is dated 00:30 on the next day.
    const platform::TimeSpan offset = platform::DeviceClock::UtcOffset();
    for (const auto& entry : PersistentData::ListFilesByCreationTime(PersistentData::Combine(kToAdd))) {
        const auto text = PersistentData::ReadText(entry.path);
        if (!text) continue;  // logged by the reader; the file stays for the next import
        // Without a '/', find_last_of gives npos, npos + 1 wraps to 0 and the whole path is the
        // name.
        const std::string name = entry.path.substr(entry.path.find_last_of('/') + 1);
        const platform::DateTime created = entry.creationTimeUtc + offset;
        auto record = std::make_shared<SnapShot>(created, name, TypeSH::backup, "manual backup", "", "", name, "backup " + created.ToString(),
                                                 true, platform::device::DeviceInfo::Version(), "???", -1);
        // The import file goes only once its copy is written and reads back the same.
        const std::string stored = SHDB->AddExternalSnapshot(*text, record);
        // An empty stored name, a path that does not resolve and an unreadable or different copy
        // all end in the same error branch.
        const auto storedPath = stored.empty() ? std::nullopt : SnapShot::FilePath(stored);
        const auto readBack = storedPath ? PersistentData::ReadText(*storedPath) : std::nullopt;
        if (!readBack || *readBack != *text) {
            Log::Error("[CheatsManager] The snapshot \"" + Log::Quote(name) +
                       "\" could not be imported: its copy was not written; the file stays in " + kToAdd + " for the next import.");
            continue;
        }
        // A copy under its own name too, never over a file that is there.
        if (auto copy = PersistentData::ResolveInside(PersistentData::Combine(SnapShot::Folder), name); copy && !PersistentData::FileExists(*copy))
            PersistentData::CopyFile(entry.path, *copy);
        // Reached even when the copy under its own name was skipped, because the compared copy
        // already holds the text.
        PersistentData::DeleteFile(entry.path);
    }
    SaveDB();
}

platform::Routine SnapshotSystem::SaveSnapshot(TypeSH type) {
    for (;;) {
        // With a period of 60, snapshots come at 0, 60 and 120 s. A period changed during a wait
        // counts only from the next pass, and so does disableSnapShotsTimer, which skips the
        // snapshot but keeps the loop alive.
        if (TimeToSnapshot() != 0 && !disableSnapShotsTimer) MakeSnapshot(type);
        const int period = TimeToSnapshot();
        co_await platform::WaitForSeconds{static_cast<float>(period != 0 ? period : 30)};
    }
}

void SnapshotSystem::StartAutoSnapshots(platform::Behaviour* owner, TypeSH type) {
    // Comes before the owner check, so starting with a null owner just stops the running routine.
    StopAutoSnapshots();
    if (!owner) return;
    _routineOwner = owner;
    _saveSnapRoutine = owner->StartCoroutine(SaveSnapshot(type));
}

void SnapshotSystem::StopAutoSnapshots() {
    if (_routineOwner && _saveSnapRoutine.Valid()) _routineOwner->StopCoroutine(_saveSnapRoutine);
    _routineOwner.Reset();
    _saveSnapRoutine = {};
}

bool SnapshotSystem::AutoSnapshotsRunning() { return _routineOwner && _saveSnapRoutine.Running(); }

void SnapshotSystem::ResetStatics() {
    SHDB.reset();
    disableSnapShotsTimer = false;
    _routineOwner.Reset();
    _saveSnapRoutine = {};
    // A pointer list needs one type, so the Event<int> members are cleared separately below. An
    // event added to the class must be added here too, or its listeners survive the reset.
    for (platform::Event<>* event : {&OnSnapshotCreated, &OnUploadSetFail, &OnUpdateSetSuccess, &OnUpdateSetFail, &OnDownloadSetSuccess, &OnDownloadSetFail})
        event->Clear();
    OnUploadSetSuccess.Clear();
    OnUploadDefSuccess.Clear();
}

}  // namespace VuvodFramework::Cheats
