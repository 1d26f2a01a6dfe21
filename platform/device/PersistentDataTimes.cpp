// File creation times, for listings of the persistent data folder (snapshot imports).
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/device/PersistentData.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"
#include "platform/system/TimeSpan.h"

namespace platform::device {

namespace {
// A tick is 100 nanoseconds, so the remainder below that is dropped: 1,550 ns adds 15 ticks.
DateTime FromUnix(int64_t seconds, uint32_t nanoseconds) {
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond + nanoseconds / 100);
}
}  // namespace

std::optional<DateTime> PersistentData::GetCreationTimeUtc(std::string_view path) {
    const std::string full = Resolve(path);
    struct statx info {};
    if (statx(AT_FDCWD, full.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0) {
        Log::Error("[PersistentData] The creation time of \"" + full + "\" cannot be read: " + ErrnoText(errno) + ".");
        return std::nullopt;
    }
    // The call can succeed without a birth time, and stx_mask tells which fields were really
    // filled in. Without this check an unset birth time would be taken as a real one.
    if (info.stx_mask & STATX_BTIME) return FromUnix(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
    return FromUnix(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
}

std::vector<FileEntry> PersistentData::ListFilesByCreationTime(std::string_view directory) {
    std::vector<FileEntry> out;
    // A file whose time cannot be read is left out, so the result can be shorter than ListFiles
    // gives.
    for (std::string& path : ListFiles(directory))
        if (auto created = GetCreationTimeUtc(path)) out.push_back({std::move(path), *created});
    // ListFiles returns names in sorted order and a stable sort keeps that order among equal
    // times; a plain std::sort could shuffle them.
    std::stable_sort(out.begin(), out.end(), [](const FileEntry& a, const FileEntry& b) { return a.creationTimeUtc < b.creationTimeUtc; });
    return out;
}

}  // namespace platform::device
