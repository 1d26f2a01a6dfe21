#pragma once
#include <vector>

#include "platform/system/Event.h"

namespace platform {
class FieldReader;
}

namespace Fennmoor::Nookhaven::Gameplay {

// The player level, which follows reputation: a table of reputation thresholds, one per level (index =
// level, from 0), and the level and progress last given. With auto-upgrade, reaching the next
// threshold raises the level at once; the level never falls. Authored inside the economy manager,
// which initializes it at start and feeds it every change of reputation.
class ProgressionData {
public:
    platform::Event<ProgressionData&> ProgressChanged;
    platform::Event<ProgressionData&> UpgradeUnlocked;
    platform::Event<ProgressionData&> LevelUpdated;
    platform::Event<ProgressionData&> Maxed;

    ProgressionData() = default;
    ProgressionData(std::vector<float> thresholds, bool autoUpgrade)
        : _progression(std::move(thresholds)), _autoUpgrade(autoUpgrade) {}

    // Progress and the level it stands for, without events.
    void Initialize(double progress);
    double CurrentProgress() const { return _currentProgress; }
    // A changed progress raises ProgressChanged and, for each next threshold it reaches (compared with
    // the rounded target), raises the level (auto-upgrade) or UpgradeUnlocked.
    void SetCurrentProgress(double value);
    int CurrentLevel() const { return _currentLevel; }
    // Stores the value and raises LevelUpdated, also when unchanged.
    void SetCurrentLevel(int value);
    // One level up, LevelUpdated, then Maxed when no further level exists.
    void Upgrade();
    bool HasNextLevel() const;
    // The thresholds of the next and the current level (clamped to the last), rounded half to even;
    // 0, logged, without thresholds.
    float GetNextLevelTarget() const;
    float GetCurrentLevelTarget() const;
    // The threshold of a level, neither clamped nor rounded; 0, logged, outside the table.
    float GetLevelTarget(int level) const;
    // The level whose interval [threshold, next threshold) holds the progress (the last level from its
    // threshold up), compared unrounded. Below the first threshold, and without thresholds, level 0.
    int GetLevelByProgress(float progress) const;
    const std::vector<float>& Thresholds() const { return _progression; }
    bool AutoUpgrade() const { return _autoUpgrade; }

    // {"_progression": [thresholds], "_autoUpgrade": true}
    void Read(const platform::FieldReader& reader);

private:
    float RoundedThreshold(int index) const;

    std::vector<float> _progression;
    bool _autoUpgrade = false;
    double _currentProgress = 0;
    int _currentLevel = 0;
};

}  // namespace Fennmoor::Nookhaven::Gameplay
