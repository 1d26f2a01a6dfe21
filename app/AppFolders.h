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
// A new empty data folder under the temporary directory ($TMPDIR, else /tmp); nothing, with the reason
// in error, when it cannot be made.
std::optional<std::string> MakeFreshData(std::string& error);

}  // namespace AppFolders
}  // namespace nookhaven
