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
    if (status.type() == fs::file_type::not_found) return fmt::format("the content folder \"{}\" does not exist", dir);
    if (ec) return fmt::format("the content folder \"{}\" cannot be read: {}", dir, ec.message());
    if (!fs::is_directory(status)) return fmt::format("the content folder \"{}\" is a file, not a folder", dir);
    if (::access(dir.c_str(), R_OK | X_OK) != 0)
        return fmt::format("the content folder \"{}\" cannot be read: {}", dir, std::strerror(errno));
    return {};
}

std::string PrepareData(const std::string& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        return fmt::format("the data folder \"{}\" is a file, not a folder", dir);
    fs::create_directories(dir, ec);
    if (ec) return fmt::format("the data folder \"{}\" cannot be created: {}", dir, ec.message());
    // A real write, not a permission check: read-only mounts and full disks fail here too.
    std::string probe = (fs::path(dir) / ".write-check-XXXXXX").string();
    std::vector<char> name(probe.begin(), probe.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return fmt::format("the data folder \"{}\" cannot be written: {}", dir, std::strerror(errno));
    const bool wrote = ::write(fd, "x", 1) == 1;
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(name.data());
    if (!wrote) return fmt::format("the data folder \"{}\" cannot be written: {}", dir, std::strerror(writeErrno));
    return {};
}

std::optional<std::string> MakeFreshData(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "nookhaven-fresh-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = fmt::format("a new data folder cannot be made at \"{}\": {}", pattern, std::strerror(errno));
        return std::nullopt;
    }
    return std::string(name.data());
}

}  // namespace nookhaven::AppFolders
