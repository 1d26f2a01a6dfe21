#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace VuvodFramework::Cheats {

// Where a snapshot came from (stored as its integer).
enum class TypeSH : int32_t { time = 0, trigger = 1, demand = 2, online = 3, backup = 4 };
std::string_view TypeSHName(TypeSH type);

// One save snapshot: its record in the snapshot database "SHDB.txt" and its save text in
// "SnapShots/<file>.txt". Snapshots link into chains through prevFile and nextFile; a branch is the run of
// snapshots made while one branch id was current. Records are shared: the database, the menu's rows and
// its selection hold the same record, and a change made through one is seen by all.
class SnapShot {
public:
    using Ptr = std::shared_ptr<SnapShot>;

    SnapShot() = default;
    // A finished record; the branch is the current branch id, the ticks come from the date.
    SnapShot(platform::DateTime date, std::string file, TypeSH type, std::string author, std::string prevFile,
             std::string nextFile, std::string name, std::string description, bool important, std::string version,
             std::string os, int32_t idServer);
    // A snapshot made on this device: "Snapshot-<branch>-<number>", the file "Snapshot_" and the time's
    // date-time text with blanks as "T" and "/" and ":" as "-", os "Android", this application's version.
    SnapShot(platform::DateTime date, std::string prevFile, std::string nextFile, TypeSH type, int number);

    // The time of the snapshot (cached from the stored ticks).
    platform::DateTime Timestamp() const;
    int64_t Ticks() const { return timestamp; }
    // The save text of the snapshot's file; none when it is missing.
    std::optional<std::string> GetJSON() const;
    // The full path of the snapshot's save text; none when the file name would leave the snapshot folder.
    std::optional<std::string> FilePath() const;
    static std::optional<std::string> FilePath(std::string_view file);
    // "Snapshot_2026-12-25T09-05-38.1234567" for that time (process culture).
    static std::string FileNameFor(platform::DateTime date);

    int32_t Branch() const { return branch; }
    void Branch(int32_t v) { branch = v; }
    int32_t IDServer() const { return idServer; }
    void IDServer(int32_t v) { idServer = v; }
    const std::string& Filename() const { return file; }
    void Filename(std::string v) { file = std::move(v); }
    TypeSH Type() const { return type; }
    void Type(TypeSH v) { type = v; }
    const std::string& Author() const { return author; }
    void Author(std::string v) { author = std::move(v); }
    const std::string& PrevFile() const { return prevFile; }
    void PrevFile(std::string v) { prevFile = std::move(v); }
    const std::string& NextFile() const { return nextFile; }
    void NextFile(std::string v) { nextFile = std::move(v); }
    const std::string& Name() const { return name; }
    void Name(std::string v) { name = std::move(v); }
    const std::string& Description() const { return description; }
    void Description(std::string v) { description = std::move(v); }
    bool Important() const { return important; }
    void Important(bool v) { important = v; }
    const std::string& Version() const { return version; }
    void Version(std::string v) { version = std::move(v); }
    const std::string& OS() const { return os; }
    void OS(std::string v) { os = std::move(v); }

    static constexpr const char* Folder = "SnapShots";

private:
    friend struct SnapShotJson;
    int32_t idServer = -1;
    int32_t branch = 0;
    int64_t timestamp = 0;
    std::string file;
    TypeSH type = TypeSH::time;
    std::string author;
    std::string prevFile;
    std::string nextFile;
    std::string name;
    std::string description;
    bool important = false;
    std::string version;
    std::string os;
    mutable std::optional<platform::DateTime> _date;
};

}  // namespace VuvodFramework::Cheats
