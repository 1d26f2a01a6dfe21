#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/products/SkillData.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/system/Event.h"

namespace platform {
class AssetReader;
}

namespace Fennmoor::Nookhaven::Data {

// A product's upgrade level and the progress towards the next one. The key times of the authored
// curve are the progress targets of the levels (key 0 belongs to level 0; the values are unused); the
// per-level list gives each level's price and skill values. Reaching a target only offers the next
// level: the game screens take it with Upgrade().
class UpgradeData {
public:
    platform::Event<UpgradeData&> LevelUpdated;
    platform::Event<UpgradeData&> ProgressChanged;
    platform::Event<UpgradeData&> UpgradeUnlocked;
    platform::Event<UpgradeData&> Maxed;

    const platform::AnimationCurve& Progression() const { return _progression; }
    void SetProgression(platform::AnimationCurve curve) { _progression = std::move(curve); }
    std::vector<UpgradeProgressionData>& ProgressionData() { return _progressionData; }

    double CurrentProgress() const { return _currentProgress; }
    // Stores a changed value, raises ProgressChanged and, once the next target is reached, marks the
    // next level new (when there is one) and raises UpgradeUnlocked.
    void SetCurrentProgress(double value);
    int CurrentLevel() const { return _currentLevel; }
    // Stores the value and raises LevelUpdated, also when it is unchanged.
    void SetCurrentLevel(int value);
    // Sets a level read from a stored record, clamped to the levels that exist (0 to keys - 1; 0 without
    // keys) with a log line naming `owner` when it was outside them.
    void SetStoredLevel(int value, const std::string& owner);

    // One level up (never past the largest level number), then Maxed when it was the last.

    void Upgrade();
    bool HasNextLevel() const;
    // Key times at the current and the next level (clamped to the last key), and at a given level.
    // Without keys they are 0, logged.
    float GetCurrentLevelTarget() const;
    float GetNextLevelTarget() const;
    float GetLevelTarget(int level) const;
    // The per-level entries at the current and the next level, clamped to the last entry (the next one
    // logs when the list is too short); null, logged, when the list is empty.
    UpgradeProgressionData* GetCurrentLevelData();
    UpgradeProgressionData* GetNextLevelData();
    // Progress has reached the next target and a next level exists.
    bool HasUpgradeAvailable() const;

    void Read(const platform::AssetReader& reader);

private:
    float KeyTime(int index) const;
    UpgradeProgressionData* Entry(int64_t index);

    platform::AnimationCurve _progression;
    std::vector<UpgradeProgressionData> _progressionData;
    double _currentProgress = 0;
    int _currentLevel = 0;
};

}  // namespace Fennmoor::Nookhaven::Data
