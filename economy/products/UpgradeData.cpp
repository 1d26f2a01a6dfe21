/*
 * Tracks a product's level and its progress against targets taken from the key times of a curve.
 * New progress is compared with the next level's target and, once that is reached, the upgrade is
 * announced; the level itself moves only through Upgrade() or the level setters. The curve decides
 * how many levels exist, while a separate list holds their prices and skills, so the two can
 * differ in length and each look-up guards its own index.
 */
#include "economy/products/UpgradeData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven::Data {

namespace {
// The level after `level`, worked out wide so the largest level number does not overflow.
int64_t After(int level) { return static_cast<int64_t>(level) + 1; }
// With 3 keys, index 3 becomes 2. A count of 0 gives -1, which KeyTime() answers with its no-keys
// case.
int ClampedIndex(int64_t index, int count) { return static_cast<int>(std::min<int64_t>(index, static_cast<int64_t>(count) - 1)); }
}  // namespace

// With keys at 0, 10 and 30 and level 0, progress 10 meets the target of key 1, so entry 1 is
// marked new and UpgradeUnlocked follows. Each later change that is still at or above the target
// announces it again until the level rises.
void UpgradeData::SetCurrentProgress(double value) {
    if (value == _currentProgress) return;
    _currentProgress = value;
    ProgressChanged.Raise(*this);
    // A listener may have changed the progress meanwhile; the check reads it afresh.
    if (_progression.length() == 0 || _currentProgress < GetNextLevelTarget()) return;
    if (HasNextLevel()) {
        // The curve has a next level, but the list may be shorter, and a level set directly may be
        // negative; the index is checked against both before use.
        const int64_t next = After(_currentLevel);
        if (next >= 0 && next < static_cast<int64_t>(_progressionData.size())) _progressionData[static_cast<size_t>(next)].IsNew = true;
        else platform::Log::Error("Please add progression data. ");
    }
    UpgradeUnlocked.Raise(*this);
}

void UpgradeData::SetCurrentLevel(int value) {
    _currentLevel = value;
    LevelUpdated.Raise(*this);
}

void UpgradeData::SetStoredLevel(int value, const std::string& owner) {
    // The floor of 0 keeps the clamp's bounds in order when the curve has no keys. With 3 keys the
    // last level is 2, so a stored 5 becomes 2 and is logged.
    const int last = std::max(_progression.length() - 1, 0);
    const int level = std::clamp(value, 0, last);
    if (level != value)
        platform::Log::Error("[UpgradeData] The stored level " + platform::ToString(value) + " of " + owner +
                             " is not one of its levels (0 to " + platform::ToString(last) + "); it is set to " +
                             platform::ToString(level) + ".");
    SetCurrentLevel(level);
}

// Neither the progress nor the price is checked here; callers ask HasUpgradeAvailable() first.
// With 3 keys, going from level 1 to 2 raises LevelUpdated and then Maxed, because 2 is the last
// key's index.
void UpgradeData::Upgrade() {
    if (_currentLevel < std::numeric_limits<int>::max()) ++_currentLevel;
    LevelUpdated.Raise(*this);
    if (!HasNextLevel()) Maxed.Raise(*this);
}

// Counts curve keys, not list entries. Without keys the right side is -1, so level 0 has no next
// level.
bool UpgradeData::HasNextLevel() const { return _currentLevel < _progression.length() - 1; }

float UpgradeData::KeyTime(int index) const {
    if (_progression.length() == 0) {
        platform::Log::Error("[UpgradeData] The progression curve has no keys.");
        return 0;
    }
    if (index < 0 || index >= _progression.length()) {
        platform::Log::Error("[UpgradeData] The progression curve has no key " + platform::ToString(index) + ".");
        return 0;
    }
    return _progression[index].time;
}

float UpgradeData::GetCurrentLevelTarget() const { return KeyTime(std::min(_currentLevel, _progression.length() - 1)); }
float UpgradeData::GetNextLevelTarget() const { return KeyTime(ClampedIndex(After(_currentLevel), _progression.length())); }
float UpgradeData::GetLevelTarget(int level) const { return KeyTime(level); }

// The pointer leads into the vector, so it must not be kept across a change to the list, such as
// another Read().
UpgradeProgressionData* UpgradeData::Entry(int64_t index) {
    if (_progressionData.empty()) {
        platform::Log::Error("[UpgradeData] The per-level progression data is empty.");
        return nullptr;
    }
    return &_progressionData[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(_progressionData.size()) - 1))];
}

UpgradeProgressionData* UpgradeData::GetCurrentLevelData() { return Entry(_currentLevel); }

UpgradeProgressionData* UpgradeData::GetNextLevelData() {
    const int64_t next = After(_currentLevel);
    // With 3 entries at level 2, the next index 3 is logged and entry 2 is returned. An empty list
    // is left to Entry(), so it is logged once.
    if (!_progressionData.empty() && static_cast<int64_t>(_progressionData.size()) - 1 < next)
        platform::Log::Error("Please add progression data. ");
    return Entry(next);
}

// The key check comes first to avoid KeyTime()'s log line. HasNextLevel() is needed because at the
// last level the target is clamped to the last key, which the progress may well have passed.
bool UpgradeData::HasUpgradeAvailable() const {
    if (_progression.length() == 0) return false;
    return _currentProgress >= GetNextLevelTarget() && HasNextLevel();
}

void UpgradeData::Read(const platform::AssetReader& r) {
    platform::ReadCurve(r, "_progression", _progression);
    r.ReadRecords("_progressionData", _progressionData);
}

}  // namespace Fennmoor::Nookhaven::Data
