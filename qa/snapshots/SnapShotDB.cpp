/*
 * Keeps the snapshot records and their save files in step. Records point at each other by file
 * name, so a name must be free in both the list and the folder before a record goes in, and a
 * removal has to mend the links around the gap. Adding evicts one record first when the store is
 * full. Removals and evictions rewrite the stored list themselves, while an added record stays in
 * memory until Save runs. Loading accepts the stored text as a whole or not at all.
 */
#include "qa/snapshots/SnapShotDB.h"

#include <algorithm>

#include "core/time/NTimeManager.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"
#include "qa/snapshots/SnapShotJson.h"
#include "qa/snapshots/SnapshotRestoreKeys.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace VuvodFramework::Cheats {

using platform::Log;
using platform::OrderedJson;
using platform::device::PersistentData;

SnapShot::Ptr SnapShotDB::AddSnapshot(std::string_view JSON, TypeSH type) {
    // Eviction comes before the search for the predecessor, so the new record cannot be linked to
    // one that has just been removed.
    if (!CheckSpace()) RemoveOldSnapshot();
    const int branch = SnapshotSystem::currentBranchId();
    SnapShot::Ptr last;
    // There is no early exit: the last match wins, which is the record of this branch that was
    // added latest.
    for (const auto& s : snapShot)
        if (s->Branch() == branch) last = s;
    std::string prevFile;
    if (last) prevFile = last->Filename();
    else if (branch != 0) prevFile = platform::Preferences::GetString(SnapshotRestoreKeys::SnapShotRestores);

    auto made = std::make_shared<SnapShot>(Brackenfold::TimeManager::NTimeManager::CurrentTime(), prevFile, "", type,
                                           SnapshotSystem::lastSnapshotID());
    // Two snapshots of one clock time would share a file, and removing one would take the other's save.
    made->Filename(FreeFileName(made->Filename()));
    snapShot.push_back(made);
    // The id was used as the number of the record just made; moving it on gives the next snapshot
    // another number.
    SnapshotSystem::lastSnapshotID(SnapshotSystem::lastSnapshotID() + 1);
    // This waits until the file name is final, because the name is the link. The snapshot that a
    // new branch starts from belongs to another branch, so its own forward link stays as it is.
    if (last) last->NextFile(made->Filename());
    WriteSaveText(*made, JSON);
    return made;
}

std::string SnapShotDB::AddExternalSnapshot(std::string_view JSON, const SnapShot::Ptr& Data) {
    if (!Data) return {};
    if (!CheckSpace()) RemoveOldSnapshot();
    // This renames the caller's own record, as the list will share it. Nothing adjusts links that
    // other records hold to the old name.
    Data->Filename(FreeFileName(Data->Filename()));
    snapShot.push_back(Data);
    if (!WriteSaveText(*Data, JSON)) {
        // No record of a snapshot whose save text is not there.
        snapShot.pop_back();
        return {};
    }
    return Data->Filename();
}

int SnapShotDB::NotImportantCount() const {
    return static_cast<int>(std::count_if(snapShot.begin(), snapShot.end(), [](const auto& s) { return !s->Important(); }));
}

// With a limit of 3, two unimportant and five important records still leave room, while three
// unimportant ones do not.
bool SnapShotDB::CheckSpace() const { return NotImportantCount() < SnapshotSystem::MaxSnapShots(); }

void SnapShotDB::RemoveOldSnapshot() {
    // Taking only records without a predecessor eats a chain from its oldest end: Unlink passes
    // the empty link on, so the successor becomes the next root.
    auto victim = std::find_if(snapShot.begin(), snapShot.end(), [](const auto& s) { return !s->Important() && s->PrevFile().empty(); });
    if (victim == snapShot.end()) {
        Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: " + std::to_string(SnapshotSystem::MaxSnapShots()) + ")");
        return;
    }
    Unlink(*victim);
    Save();
}

bool SnapShotDB::CheckSnapshotFile(const SnapShot::Ptr& snapshot) {
    if (!snapshot) return false;
    // A file name that leads out of the folder yields no path and is treated like a missing file,
    // so its record goes too.
    const auto path = snapshot->FilePath();
    if (path && PersistentData::FileExists(*path)) return true;
    RemoveSnapshot(snapshot);
    return false;
}

SnapShot::Ptr SnapShotDB::ExistServerSnapshot(int serverID) const {
    for (const auto& s : snapShot)
        if (s->IDServer() == serverID) return s;
    return nullptr;
}

bool SnapShotDB::Unlink(const SnapShot::Ptr& snapshot) {
    // The same object is looked for first, then one with the same file name, so a separate copy of
    // a record can also be used to remove it.
    auto held = std::find(snapShot.begin(), snapShot.end(), snapshot);
    if (held == snapShot.end())
        held = std::find_if(snapShot.begin(), snapShot.end(), [&](const auto& s) { return s->Filename() == snapshot->Filename(); });
    if (held == snapShot.end()) return false;
    // The pointer is copied before the erase because RemoveOldSnapshot passes a reference to the
    // list's own element, which stops naming this record once it is erased.
    const SnapShot::Ptr removed = *held;  // the record the list holds
    snapShot.erase(held);
    // In a chain A, B, C, removing B sets C's previous link to A and A's next link to C. The whole
    // list is walked because several branches may start from the same record.
    for (const auto& s : snapShot) {
        if (s->PrevFile() == removed->Filename()) s->PrevFile(removed->PrevFile());
        if (s->NextFile() == removed->Filename()) s->NextFile(removed->NextFile());
    }
    if (auto path = removed->FilePath(); path && PersistentData::FileExists(*path)) PersistentData::DeleteFile(*path);
    return true;
}

void SnapShotDB::RemoveSnapshot(const SnapShot::Ptr& snapshot) {
    if (!snapshot) return;
    if (Unlink(snapshot)) Save();
}

// The loop returns with the first match, since the removal erases from the list being walked. The
// pointer is copied for the call for the same reason.
void SnapShotDB::RemoveSnapshot(std::string_view fileName) {
    for (const auto& s : snapShot)
        if (s->Filename() == fileName) return RemoveSnapshot(SnapShot::Ptr(s));
}

void SnapShotDB::RemoveSnapshot(int index) {
    if (index >= 0 && static_cast<size_t>(index) < snapShot.size()) RemoveSnapshot(SnapShot::Ptr(snapShot[static_cast<size_t>(index)]));
}

// If a record is called "S" and a file "S-1" exists, the result for "S" is "S-2". A name without a
// valid path counts as free here and is refused later by WriteSaveText.
std::string SnapShotDB::FreeFileName(const std::string& base) const {
    auto used = [&](const std::string& name) {
        if (std::any_of(snapShot.begin(), snapShot.end(), [&](const auto& s) { return s->Filename() == name; })) return true;
        const auto path = SnapShot::FilePath(name);
        return path && PersistentData::FileExists(*path);
    };
    if (!used(base)) return base;
    for (int n = 1;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!used(candidate)) return candidate;
    }
}

bool SnapShotDB::WriteSaveText(const SnapShot& snapshot, std::string_view JSON) const {
    const auto path = snapshot.FilePath();
    if (!path) {
        Log::Error("[CheatsManager] The snapshot file name \"" + snapshot.Filename() + "\" leaves the snapshot folder; no save text was written.");
        return false;
    }
    if (PersistentData::WriteText(*path, JSON)) return true;
    Log::Error("[CheatsManager] The save text of the snapshot \"" + snapshot.Name() + "\" could not be written to " + *path + ".");
    return false;
}

std::string SnapShotDB::ToJson() const {
    OrderedJson list = OrderedJson::array();
    for (const auto& s : snapShot) list.push_back(SnapShotJson::Write(*s));
    OrderedJson j = OrderedJson::object();
    j["snapShot"] = std::move(list);
    // An indent of -1 gives a single line, and the replace handler substitutes invalid UTF-8 in a
    // name or description instead of throwing.
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<SnapShotDB> SnapShotDB::FromJson(std::string_view text, std::string& error) {
    auto j = platform::TryParseOrderedJson(text, &error);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    SnapShotDB db;
    auto it = j->find("snapShot");
    // A missing or null list means an empty database, not an error, so Load does not set such a
    // file aside.
    if (it == j->end() || it->is_null()) return db;
    if (!it->is_array()) {
        error = "\"snapShot\" is not a list";
        return std::nullopt;
    }
    for (const auto& entry : *it) {
        auto s = SnapShotJson::Read(entry, error);
        // One bad entry rejects the whole text. Load then keeps the file under another name, where
        // dropping the entry would lose it at the next Save.
        if (!s) return std::nullopt;
        db.snapShot.push_back(std::make_shared<SnapShot>(std::move(*s)));
    }
    return db;
}

bool SnapShotDB::Save() const {
    const std::string path = PersistentData::Combine(FileName);
    if (PersistentData::WriteText(path, ToJson())) return true;
    Log::Error("[CheatsManager] The snapshot database could not be written to " + path + ".");
    return false;
}

SnapShotDB SnapShotDB::Load() {
    const std::string path = PersistentData::Combine(FileName);
    if (!PersistentData::FileExists(path)) return {};
    // This reason stands when the file cannot be read at all; FromJson replaces it when the text
    // is at fault.
    std::string error = "it could not be read";
    if (auto text = PersistentData::ReadText(path))
        if (auto db = FromJson(*text, error)) return std::move(*db);
    std::string aside;
    for (int n = 1;; ++n) {
        aside = PersistentData::Combine("SHDB_unreadable-" + std::to_string(n) + ".txt");
        if (!PersistentData::FileExists(aside)) break;
    }
    // The delete runs only after a successful copy, so a failed copy leaves the original in place
    // until the next Save.
    const bool moved = PersistentData::CopyFile(path, aside) && PersistentData::DeleteFile(path);
    Log::Error("[CheatsManager] The snapshot database " + path + " could not be read (" + error + "). " +
               (moved ? "It was set aside as " + aside + " and the store starts empty."
                      : std::string("It could not be set aside; the store starts empty and will replace it.")));
    return {};
}

}  // namespace VuvodFramework::Cheats
