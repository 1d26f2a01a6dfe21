#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"

namespace platform::device {

// A file of a listing and when it was made (UTC).
struct FileEntry {
    std::string path;
    DateTime creationTimeUtc;
};

// The app's persistent data folder and small file helpers over it. The folder is the one set with
// SetPath; by default the folder of the stored-preferences file (the app's --data folder), or, when
// preferences live in memory, "nookhaven-data" in the system's temporary folder. Relative paths are
// taken inside the folder. Failures are logged and answered with false or none.
class PersistentData {
public:
    static std::string Path();
    static void SetPath(std::string path);  // empty restores the default
    // The folder joined with a relative path.
    static std::string Combine(std::string_view relative);
    // `relative` joined to `base` when the result stays inside `base` (no absolute part, no ".."
    // leaving it); none otherwise. For names that come from outside (servers, files).
    static std::optional<std::string> ResolveInside(std::string_view base, std::string_view relative);

    static bool FileExists(std::string_view path);
    static bool DirectoryExists(std::string_view path);
    static bool CreateDirectory(std::string_view path);   // with its parents; true when it exists after
    static std::optional<std::string> ReadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path);
    // Writes through a temporary file and a rename, creating the parent folders.
    static bool WriteText(std::string_view path, std::string_view text);
    static bool WriteBytes(std::string_view path, const std::vector<uint8_t>& bytes);
    static bool DeleteFile(std::string_view path);         // true when no file is left
    static bool DeleteDirectory(std::string_view path);    // with its contents; true when none is left
    static bool CopyFile(std::string_view from, std::string_view to);
    // Full paths of the entries of a folder, sorted by name; empty when it does not exist.
    static std::vector<std::string> ListFiles(std::string_view directory);
    static std::vector<std::string> ListDirectories(std::string_view directory);
    // When a file was made, in UTC: its birth time where the file system keeps one, else its last write
    // time; none (logged) when it cannot be read.
    static std::optional<DateTime> GetCreationTimeUtc(std::string_view path);
    // The files of a folder with their creation times, oldest first (by name among equal times); empty
    // when it does not exist.
    static std::vector<FileEntry> ListFilesByCreationTime(std::string_view directory);

private:
    static std::string Resolve(std::string_view path);
};

}  // namespace platform::device
