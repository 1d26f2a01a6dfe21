/*
 * Builds snapshot records, derives their file names and paths, and converts them to and from JSON.
 * A new record takes its branch from SnapshotSystem and its file name from its date, while one
 * read back gets its values from the JSON object. Paths are worked out from the stored name on
 * request, and GetJSON returns the raw file text without parsing it. Write and Read share the same
 * keys, so a field added to one has to be added to the other.
 */
#include "qa/snapshots/SnapShot.h"

#include <algorithm>

#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "qa/snapshots/SnapShotJson.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace VuvodFramework::Cheats {

using platform::DateTime;
using platform::OrderedJson;
using platform::device::PersistentData;

std::string_view TypeSHName(TypeSH type) {
    switch (type) {
        case TypeSH::time: return "time";
        case TypeSH::trigger: return "trigger";
        case TypeSH::demand: return "demand";
        case TypeSH::online: return "online";
        case TypeSH::backup: return "backup";
    }
    // Reached for numbers outside the enum, which Read can produce because it casts the stored
    // integer unchecked.
    return "unknown";
}

SnapShot::SnapShot(DateTime date, std::string file, TypeSH type, std::string author, std::string prevFile, std::string nextFile,
                   std::string name, std::string description, bool important, std::string version, std::string os, int32_t idServer)
    : idServer(idServer),
      branch(SnapshotSystem::currentBranchId()),
      timestamp(date.Ticks()),
      file(std::move(file)),
      type(type),
      author(std::move(author)),
      prevFile(std::move(prevFile)),
      nextFile(std::move(nextFile)),
      name(std::move(name)),
      description(std::move(description)),
      important(important),
      version(std::move(version)),
      os(std::move(os)),
      _date(date) {}

SnapShot::SnapShot(DateTime date, std::string prevFile, std::string nextFile, TypeSH type, int number)
    : SnapShot(date, FileNameFor(date), type, "", std::move(prevFile), std::move(nextFile), "", "", false,
               platform::device::DeviceInfo::Version(), "Android", -1) {
    // Set after the delegated constructor because it needs `branch`, which that one fills in.
    // Branch 2 with number 7 gives "Snapshot-2-7".
    name = "Snapshot-" + std::to_string(branch) + "-" + std::to_string(number);
}

DateTime SnapShot::Timestamp() const {
    // Read fills in just the ticks, so the date is built on first use and then kept; changing
    // `timestamp` after that does not change the answer.
    if (!_date) _date = DateTime(timestamp);
    return *_date;
}

// Swaps out characters that file names cannot hold everywhere: a date printed as "03/05/2024
// 14:07:09" becomes "Snapshot_03-05-2024T14-07-09". Dates that print alike share one name.
std::string SnapShot::FileNameFor(DateTime date) {
    std::string text = date.ToString();
    for (char& c : text) {
        if (c == ' ') c = 'T';
        else if (c == '/' || c == ':') c = '-';
    }
    return "Snapshot_" + text;
}

std::optional<std::string> SnapShot::FilePath(std::string_view file) {
    if (file.empty()) return std::nullopt;
    // The extension is added here, so the stored `file` must not carry it.
    return PersistentData::ResolveInside(PersistentData::Combine(Folder), std::string(file) + ".txt");
}

std::optional<std::string> SnapShot::FilePath() const { return FilePath(file); }

std::optional<std::string> SnapShot::GetJSON() const {
    const auto path = FilePath();
    if (!path || !PersistentData::FileExists(*path)) return std::nullopt;
    return PersistentData::ReadText(*path);
}

// The object keeps insertion order, so the order of these assignments is the order of the keys in
// the text.
OrderedJson SnapShotJson::Write(const SnapShot& s) {
    OrderedJson j = OrderedJson::object();
    j["idServer"] = s.idServer;
    j["branch"] = s.branch;
    j["timestamp"] = s.timestamp;
    j["file"] = s.file;
    j["type"] = static_cast<int32_t>(s.type);
    j["author"] = s.author;
    j["prevFile"] = s.prevFile;
    j["nextFile"] = s.nextFile;
    j["name"] = s.name;
    j["description"] = s.description;
    j["important"] = s.important;
    j["version"] = s.version;
    j["os"] = s.os;
    return j;
}

// A missing or null key leaves the record's default. A wrong type does not stop the reading, so
// with several bad fields `error` describes the last one found, and the caller gets no record at
// all.
std::optional<SnapShot> SnapShotJson::Read(const OrderedJson& value, std::string& error) {
    if (!value.is_object()) {
        error = "a snapshot is not an object";
        return std::nullopt;
    }
    SnapShot s;
    bool ok = true;
    auto text = [&](const char* key, std::string& out) {
        auto it = value.find(key);
        if (it == value.end() || it->is_null()) return;
        if (!it->is_string()) {
            ok = false;
            error = std::string("\"") + key + "\" is not a text";
            return;
        }
        out = it->get<std::string>();
    };
    auto integer = [&]<typename T>(const char* key, T& out) {
        auto it = value.find(key);
        if (it == value.end() || it->is_null()) return;
        const auto n = platform::NumberAs<T>(*it, true);
        if (!n) {
            ok = false;
            error = std::string("\"") + key + "\" is not a whole number in range";
            return;
        }
        out = *n;
    };
    integer("idServer", s.idServer);
    integer("branch", s.branch);
    integer("timestamp", s.timestamp);
    text("file", s.file);
    int32_t type = 0;
    integer("type", type);
    s.type = static_cast<TypeSH>(type);
    text("author", s.author);
    text("prevFile", s.prevFile);
    text("nextFile", s.nextFile);
    text("name", s.name);
    text("description", s.description);
    if (auto it = value.find("important"); it != value.end() && !it->is_null()) {
        if (it->is_boolean()) s.important = it->get<bool>();
        else {
            ok = false;
            error = "\"important\" is not true or false";
        }
    }
    text("version", s.version);
    text("os", s.os);
    // Checked after the integer read, which limits the value to its type and not to the range a
    // DateTime covers; 0 and MaxTicks themselves are accepted.
    if (s.timestamp < 0 || s.timestamp > DateTime::MaxTicks) {
        ok = false;
        error = "\"timestamp\" is not a date";
    }
    if (!ok) return std::nullopt;
    return s;
}

}  // namespace VuvodFramework::Cheats
