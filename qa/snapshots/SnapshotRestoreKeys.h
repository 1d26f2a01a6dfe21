#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace VuvodFramework::Cheats {

// The stored keys of a snapshot restore, and their only writer. While the tester is away (a snapshot is
// restored) all four are set and the game clock continues from the snapshot's time; restoring the
// "Present" snapshot deletes them and the clock is back on device time.
class SnapshotRestoreKeys {
public:
    static constexpr std::string_view SnapShotOriginal = "SnapShotOriginal";  // file of the "Present" snapshot
    static constexpr std::string_view SnapShotRestores = "SnapShotRestores";  // file of the last restored one
    static constexpr std::string_view SnapShotDateTime = "SnapShotDateTime";  // its time
    static constexpr std::string_view SnapShotRealTime = "SnapShotRealTime";  // device time of the restore

    // Records the restore of one snapshot. Going back to the snapshot stored under "SnapShotOriginal" deletes
    // the four keys and returns true. Otherwise the snapshot's time and file are stored with the device's time
    // of the restore, each date as text in the process culture; on the first restore `makePresentSnapshot` is
    // called first and the file it returns is kept under "SnapShotOriginal".
    static bool RecordRestore(std::string_view snapshotFile, platform::DateTime snapshotTime,
                              const std::function<std::string()>& makePresentSnapshot);
    // A snapshot is restored: the game clock reads the snapshot's time.
    static bool IsAway();
};

}  // namespace VuvodFramework::Cheats
