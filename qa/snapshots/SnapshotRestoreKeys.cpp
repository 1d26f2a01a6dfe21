/*
 * Remembers in the preferences which snapshot was restored, when, and which one holds the present
 * state. Restoring that present snapshot ends the excursion and clears all four keys.
 */
#include "qa/snapshots/SnapshotRestoreKeys.h"

#include "core/time/CastleTime.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/Preferences.h"

namespace VuvodFramework::Cheats {

using platform::Preferences;

// The build stops if these key names and the clock's own ever differ.
static_assert(SnapshotRestoreKeys::SnapShotDateTime == Brackenfold::TimeManager::NTimeManager::SnapShotDateTimeKey);
static_assert(SnapshotRestoreKeys::SnapShotRealTime == Brackenfold::TimeManager::NTimeManager::SnapShotRealTimeKey);

bool SnapshotRestoreKeys::RecordRestore(std::string_view snapshotFile, platform::DateTime snapshotTime,
                                        const std::function<std::string()>& makePresentSnapshot) {
    const bool away = Preferences::HasKey(SnapShotOriginal);
    if (away && Preferences::GetString(SnapShotOriginal) == snapshotFile) {
        for (std::string_view key : {SnapShotDateTime, SnapShotOriginal, SnapShotRestores, SnapShotRealTime})
            Preferences::DeleteKey(key);
        return true;
    }
    // Going from the present to A and then to B keeps the first present snapshot. It is made
    // before the keys below change, since AddSnapshot takes its time from the clock and may read
    // SnapShotRestores.
    if (!away) Preferences::SetString(SnapShotOriginal, makePresentSnapshot ? makePresentSnapshot() : std::string());
    Preferences::SetString(SnapShotDateTime, snapshotTime.ToString());
    Preferences::SetString(SnapShotRestores, snapshotFile);
    // The device's own time: the clock adds the device time passed since this moment.
    Preferences::SetString(SnapShotRealTime, Brackenfold::TimeManager::CastleTime::Now().ToString());
    return false;
}

bool SnapshotRestoreKeys::IsAway() { return Preferences::HasKey(SnapShotDateTime); }

}  // namespace VuvodFramework::Cheats
