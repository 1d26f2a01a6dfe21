#include "economy/products/UpgradeData.h"

#include <algorithm>

#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven::Data {

void UpgradeData::SetCurrentProgress(double value) {
    if (value == _currentProgress) return;
    _currentProgress = value;
    ProgressChanged.Raise(*this);
    // A listener may have changed the progress meanwhile; the check reads it afresh.
    if (_progression.length() == 0 || _currentProgress < GetNextLevelTarget()) return;
    if (HasNextLevel()) {
        const size_t next = static_cast<size_t>(_currentLevel) + 1;
        if (next < _progressionData.size()) _progressionData[next].IsNew = true;
        else platform::Log::Error("Please add progression data. ");
    }
    UpgradeUnlocked.Raise(*this);
}

void UpgradeData::SetCurrentLevel(int value) {
    _currentLevel = value;
    LevelUpdated.Raise(*this);
}

void UpgradeData::Upgrade() {
    ++_currentLevel;
    LevelUpdated.Raise(*this);
    if (!HasNextLevel()) Maxed.Raise(*this);
}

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
float UpgradeData::GetNextLevelTarget() const { return KeyTime(std::min(_currentLevel + 1, _progression.length() - 1)); }
float UpgradeData::GetLevelTarget(int level) const { return KeyTime(level); }

UpgradeProgressionData* UpgradeData::Entry(int index) {
    if (_progressionData.empty()) {
        platform::Log::Error("[UpgradeData] The per-level progression data is empty.");
        return nullptr;
    }
    return &_progressionData[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_progressionData.size()) - 1))];
}

UpgradeProgressionData* UpgradeData::GetCurrentLevelData() { return Entry(_currentLevel); }

UpgradeProgressionData* UpgradeData::GetNextLevelData() {
    if (!_progressionData.empty() && static_cast<int>(_progressionData.size()) - 1 < _currentLevel + 1)
        platform::Log::Error("Please add progression data. ");
    return Entry(_currentLevel + 1);
}

bool UpgradeData::HasUpgradeAvailable() const {
    if (_progression.length() == 0) return false;
    return _currentProgress >= GetNextLevelTarget() && HasNextLevel();
}

void UpgradeData::Read(const platform::AssetReader& r) {
    platform::ReadCurve(r, "_progression", _progression);
    r.ReadRecords("_progressionData", _progressionData);
}

}  // namespace Fennmoor::Nookhaven::Data
