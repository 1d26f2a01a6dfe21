#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qa/snapshots/SnapShot.h"

namespace VuvodFramework::Cheats {

// The snapshot database: the records in the order they were added, stored as "SHDB.txt"
// ({"snapShot": [...]}, compact). Every change that the database makes itself is stored at once.
class SnapShotDB {
public:
    using TypeSH = Cheats::TypeSH;
    static constexpr const char* FileName = "SHDB.txt";

    std::vector<SnapShot::Ptr> snapShot;
    std::string lastSnapshot;  // a working text, never stored

    // A new local snapshot of the current branch, after the branch's last one (or, first in a branch other
    // than 0, after the snapshot restored last), with the game clock's time; its save text is written to
    // its file. Evicts one snapshot first when the store is full.
    SnapShot::Ptr AddSnapshot(std::string_view JSON, TypeSH type);
    // Adds a finished record (links unchanged; a file name already in use gets "-1", "-2", ...) and writes
    // its save text; the file name used. The caller stores the database. When the text cannot be written
    // the record is not added and the name is empty.
    std::string AddExternalSnapshot(std::string_view JSON, const SnapShot::Ptr& Data);
    // True while fewer than the limit of snapshots are not important.
    bool CheckSpace() const;
    // Evicts the first root that is not important, with its file.
    void RemoveOldSnapshot();
    // True when the snapshot's save text file exists; otherwise its record is removed (and stored).
    bool CheckSnapshotFile(const SnapShot::Ptr& snapshot);
    SnapShot::Ptr ExistServerSnapshot(int serverID) const;
    // Removes a snapshot with its file; its neighbours are joined. The stored database follows.
    void RemoveSnapshot(const SnapShot::Ptr& snapshot);
    void RemoveSnapshot(std::string_view fileName);
    void RemoveSnapshot(int index);

    // The first of `base`, `base`-1, `base`-2, ... that no record names and no file of the folder holds.
    std::string FreeFileName(const std::string& base) const;
    int NotImportantCount() const;

    std::string ToJson() const;
    // Nothing, with the reason, when the text is not a database.
    static std::optional<SnapShotDB> FromJson(std::string_view text, std::string& error);
    // Writes "SHDB.txt"; false (logged) when it cannot be written.
    bool Save() const;
    // Reads "SHDB.txt": an empty database when the file is missing; one that cannot be read is set aside as
    // "SHDB_unreadable-1.txt" ("-2", ... beside earlier ones), logged, and the database starts empty.
    static SnapShotDB Load();

private:
    bool WriteSaveText(const SnapShot& snapshot, std::string_view JSON) const;
    // Takes the record out of the chains and the list, deleting its file; false when it is not held.
    bool Unlink(const SnapShot::Ptr& snapshot);
};

}  // namespace VuvodFramework::Cheats
