#pragma once
#include <optional>
#include <string>

namespace nookhaven {

// The folders and files a run reads and writes, checked before the game starts so that a wrong path
// fails at once with the system's reason instead of as an empty world or a lost save.
namespace AppFolders {

// "" when dir is a readable folder; else why not ("does not exist", "is a file, not a folder", ...).
std::string CheckContent(const std::string& dir);
// Creates dir when missing and checks that a file can be written in it; "" when it can, else the reason
// with the system's error text.
std::string PrepareData(const std::string& dir);
// "" when a file the run writes (`what`: "the screenshot", "the macro file", "the log file") can go at path:
// nothing is there or a regular file is (a symbolic link, a device, a named pipe or a folder is refused and
// left as it is), and its folder exists (never made) and takes a new file; else the reason, naming the path.
std::string CheckOutputFile(const std::string& path, const std::string& what);
// A new empty data folder under the temporary directory ($TMPDIR, else /tmp); nothing, with the reason
// in error, when it cannot be made.
std::optional<std::string> MakeFreshData(std::string& error);

}  // namespace AppFolders
}  // namespace nookhaven
