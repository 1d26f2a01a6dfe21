/*
 * Turns a running progress number into a level by comparing it with a table of thresholds, and
 * tells listeners through events. Initialize looks the level up in the table at once, while
 * SetCurrentProgress climbs from the level already held through Upgrade, which is why it can never
 * lower it.
 */
#include "economy/level/ProgressionData.h"

#include <algorithm>

#include "platform/engine/FieldReader.h"
#include "platform/system/Convert.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven::Gameplay {

void ProgressionData::Initialize(double progress) {
    _currentProgress = progress;
    // The lookup works in float, so progress above 16,777,216 may be rounded here, while
    // SetCurrentProgress compares the double itself.
    _currentLevel = GetLevelByProgress(static_cast<float>(progress));
}

void ProgressionData::SetCurrentProgress(double value) {
    if (value == _currentProgress) return;
    _currentProgress = value;
    auto reachesNext = [this] { return HasNextLevel() && _currentProgress >= GetNextLevelTarget(); };
    // One pass per level gained. At level 1 of {0, 10, 25, 50}, progress 60 reaches 25, then 50,
    // and stops at level 3, so ProgressChanged is raised twice. The target is asked for again
    // after each event because a handler may have changed the level or the progress.
    do {
        ProgressChanged.Raise(*this);
        if (reachesNext()) {
            if (_autoUpgrade) Upgrade();
            else UpgradeUnlocked.Raise(*this);
        }
    } while (_autoUpgrade && reachesNext());
}

void ProgressionData::SetCurrentLevel(int value) {
    _currentLevel = value;
    LevelUpdated.Raise(*this);
}

// The increment has no upper bound of its own; SetCurrentProgress calls this only while
// HasNextLevel holds.
void ProgressionData::Upgrade() {
    ++_currentLevel;
    LevelUpdated.Raise(*this);
    if (!HasNextLevel()) Maxed.Raise(*this);
}

// The size is made an int before 1 is taken off: an empty table gives -1 and so no next level,
// where unsigned arithmetic would wrap to a huge number.
bool ProgressionData::HasNextLevel() const { return _currentLevel < static_cast<int>(_progression.size()) - 1; }

float ProgressionData::RoundedThreshold(int index) const {
    if (_progression.empty()) {
        platform::Log::Error("[ProgressionData] The level table has no thresholds.");
        return 0;
    }
    return static_cast<float>(platform::RoundHalfEven(_progression[static_cast<size_t>(index)]));
}

float ProgressionData::GetNextLevelTarget() const {
    // Without thresholds the index is -1; RoundedThreshold tests for the empty table before it
    // uses the index.
    return RoundedThreshold(std::min(_currentLevel + 1, static_cast<int>(_progression.size()) - 1));
}

float ProgressionData::GetCurrentLevelTarget() const {
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp requires that
    // it is not below the lower one.
    return RoundedThreshold(std::clamp(_currentLevel, 0, std::max(0, static_cast<int>(_progression.size()) - 1)));
}

float ProgressionData::GetLevelTarget(int level) const {
    if (level < 0 || level >= static_cast<int>(_progression.size())) {
        platform::Log::Error("[ProgressionData] The level table has no level " + platform::ToString(level) + ".");
        return 0;
    }
    return _progression[static_cast<size_t>(level)];
}

int ProgressionData::GetLevelByProgress(float progress) const {
    const int count = static_cast<int>(_progression.size());
    // Below the first threshold a player has reached no level beyond the first (the table's last
    // level would hand a new player every level's rewards).
    if (count == 0 || progress < _progression[0]) return 0;
    for (int i = 0; i < count; ++i) {
        // Must come before the interval test, which reads the threshold at i + 1.
        if (i == count - 1) return i;
        if (_progression[static_cast<size_t>(i)] <= progress && progress < _progression[static_cast<size_t>(i) + 1]) return i;
    }
    return 0;
}

void ProgressionData::Read(const platform::FieldReader& r) {
    r.Read("_progression", _progression);
    r.Read("_autoUpgrade", _autoUpgrade);
}

}  // namespace Fennmoor::Nookhaven::Gameplay
