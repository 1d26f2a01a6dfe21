/*
 * Checks paths before use and turns a bad one into a finished sentence: an empty string means the
 * path will do, anything else is the reason to print. Both checks for places that get written end
 * in ProbeWrite, which makes, writes and removes a temporary file. MakeFreshData instead returns
 * the path it made and reports failure through its argument. Filesystem queries use the error_code
 * overloads, so a failing one becomes text and not an exception.
 */
#include "app/AppFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>
#include <vector>

namespace nookhaven::AppFolders {

namespace fs = std::filesystem;

std::string CheckContent(const std::string& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    // A path that does not exist sets ec too, so this test comes first to give the plainer
    // sentence.
    if (status.type() == fs::file_type::not_found) return fmt::format("the content folder \"{}\" does not exist", dir);
    if (ec) return fmt::format("the content folder \"{}\" cannot be read: {}", dir, ec.message());
    if (!fs::is_directory(status)) return fmt::format("the content folder \"{}\" is a file, not a folder", dir);
    // Listing a folder needs read permission and opening what is in it needs search permission;
    // status() tells neither.
    if (::access(dir.c_str(), R_OK | X_OK) != 0)
        return fmt::format("the content folder \"{}\" cannot be read: {}", dir, std::strerror(errno));
    return {};
}

namespace {
// "" when a file can be made and written in the folder, else the system's reason: a real write, not a
// permission check, so read-only mounts and full disks fail here too.
std::string ProbeWrite(const std::string& dir) {
    std::string probe = (fs::path(dir) / ".write-check-XXXXXX").string();
    // mkstemp writes the chosen name over the six X's, so it gets a writable, null-terminated
    // copy.
    std::vector<char> name(probe.begin(), probe.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::strerror(errno);
    const bool wrote = ::write(fd, "x", 1) == 1;
    // Saved at once, since close and unlink may change errno.
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(name.data());
    return wrote ? std::string() : std::strerror(writeErrno);
}

const char* KindOf(const fs::file_status& status) {
    switch (status.type()) {
        case fs::file_type::symlink: return "a symbolic link";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
}
}  // namespace

std::string CheckOutputFile(const std::string& path, const std::string& what) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link to a regular file still shows as a link and
    // is refused below.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec && status.type() != fs::file_type::not_found)
        return fmt::format("{} \"{}\" cannot be written: {}", what, path, ec.message());
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular)
        return fmt::format("{} \"{}\" cannot be written: it is {}, not a regular file, and is left as it is", what, path,
                           KindOf(status));
    // A bare name such as "inn.png" has no parent; "." stands for the current folder.
    const fs::path parent = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    const fs::file_status folder = fs::status(parent, ec);
    if (folder.type() == fs::file_type::not_found)
        return fmt::format("{} \"{}\" cannot be written: its folder \"{}\" does not exist (it is not made)", what, path,
                           parent.string());
    if (!fs::is_directory(folder))
        return fmt::format("{} \"{}\" cannot be written: \"{}\" is not a folder", what, path, parent.string());
    if (std::string why = ProbeWrite(parent.string()); !why.empty())
        return fmt::format("{} \"{}\" cannot be written: {}", what, path, why);
    return {};
}

std::string PrepareData(const std::string& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        return fmt::format("the data folder \"{}\" is a file, not a folder", dir);
    // A folder already there is no error here, so ec alone decides.
    fs::create_directories(dir, ec);
    if (ec) return fmt::format("the data folder \"{}\" cannot be created: {}", dir, ec.message());
    if (std::string why = ProbeWrite(dir); !why.empty()) return fmt::format("the data folder \"{}\" cannot be written: {}", dir, why);
    return {};
}

std::optional<std::string> MakeFreshData(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "nookhaven-fresh-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp fills in the copy, so pattern still has its X's for the message and the real path is
    // read from name.
    if (!::mkdtemp(name.data())) {
        error = fmt::format("a new data folder cannot be made at \"{}\": {}", pattern, std::strerror(errno));
        return std::nullopt;
    }
    return std::string(name.data());
}

}  // namespace nookhaven::AppFolders
