#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;

std::string ErrnoText(int error) {
    char buffer[256];
    return strerror_r(error, buffer, sizeof buffer);  // the GNU form returns the text
}

namespace {

std::string FolderOf(const std::string& path) {
    fs::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// Makes a rename inside the folder durable. Filesystems that cannot sync a folder answer EINVAL.
bool SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "Could not open the folder \"" + folder + "\" to sync it: " + ErrnoText(errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    const int reason = errno;
    ::close(fd);
    if (!ok) error = "Could not sync the folder \"" + folder + "\": " + ErrnoText(reason);
    return ok;
}

bool WriteAll(int fd, std::string_view bytes, int& reason) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = n < 0 ? errno : EIO;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Creates, writes, syncs and closes a file, checking every step; the file is removed on any failure.
// EEXIST in `reason` tells an O_EXCL caller that the name is taken.
bool WriteNewFile(const std::string& file, std::string_view bytes, int flags, std::string& error, int& reason) {
    reason = 0;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0) {
        reason = errno;
        error = "Could not create \"" + file + "\": " + ErrnoText(reason);
        return false;
    }
    const char* step = nullptr;
    if (!WriteAll(fd, bytes, reason)) {
        step = "write";
    } else if (::fdatasync(fd) != 0) {  // the bytes and the size; the rename is made durable by the folder sync
        reason = errno;
        step = "sync";
    }
    if (::close(fd) != 0 && !step) {
        reason = errno;
        step = "close";
    }
    if (!step) return true;
    ::unlink(file.c_str());
    error = std::string("Could not ") + step + " \"" + file + "\": " + ErrnoText(reason);
    return false;
}

// Tries base, base-1, base-2, ... with `place` (0 on success, EEXIST when the name is taken, else errno).
template <typename Place>
std::optional<std::string> FreeName(const std::string& base, std::string& error, Place place) {
    for (int n = 0; n < 10000; ++n) {
        std::string name = n == 0 ? base : base + "-" + std::to_string(n);
        const int reason = place(name);
        if (reason == 0) return name;
        if (reason != EEXIST) return std::nullopt;
    }
    error = "Every name for a file kept aside as \"" + base + "\" is taken.";
    return std::nullopt;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error, std::string_view tempSuffix) {
    const std::string folder = FolderOf(path);
    std::error_code ec;
    fs::create_directories(folder, ec);  // a folder that cannot be made shows in the create below
    const std::string temp = path + std::string(tempSuffix);
    int reason = 0;
    // A link at the temporary name is not followed: the bytes never land in a file it points to.
    if (!WriteNewFile(temp, bytes, O_TRUNC | O_NOFOLLOW, error, reason)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        reason = errno;
        ::unlink(temp.c_str());
        error = "Could not replace \"" + path + "\": " + ErrnoText(reason);
        return false;
    }
    return SyncFolder(folder, error);
}

std::optional<std::string> MoveAsideWithoutReplacing(const std::string& path, const std::string& base, std::string& error) {
    auto name = FreeName(base, error, [&](const std::string& candidate) {
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) return 0;
        int reason = errno;
        if (reason == EINVAL || reason == ENOSYS) {  // no such rename on this filesystem
            std::error_code ec;
            if (fs::exists(candidate, ec)) return EEXIST;
            reason = ::rename(path.c_str(), candidate.c_str()) == 0 ? 0 : errno;
        }
        if (reason != 0 && reason != EEXIST) error = "Could not move \"" + path + "\" aside: " + ErrnoText(reason);
        return reason;
    });
    if (name && !SyncFolder(FolderOf(path), error)) return std::nullopt;
    return name;
}

std::optional<std::string> CopyAsideWithoutReplacing(const std::string& path, const std::string& base, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Could not read \"" + path + "\" to keep a copy: " + ErrnoText(errno);
        return std::nullopt;
    }
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    auto name = FreeName(base, error, [&](const std::string& candidate) {
        int reason = 0;
        WriteNewFile(candidate, bytes, O_EXCL, error, reason);
        return reason;
    });
    if (name && !SyncFolder(FolderOf(path), error)) return std::nullopt;
    return name;
}

}  // namespace platform
