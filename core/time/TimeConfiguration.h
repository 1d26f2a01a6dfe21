#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render2d/Color.h"
#include "platform/system/DateTime.h"

namespace Brackenfold::TimeManager {

enum class eDayPeriods { none = 0, Sunrrise = 1, Day = 2, Night = 3 };

// One period's display entry: its colours and its length in blocks.
struct TimeManagementUI {
    platform::Color periodColor = platform::Color::white();
    platform::Color textColor = platform::Color::black();
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;  // set when the day is arranged
};

// The periods of a day in authored order, each with its entry. Stored as parallel key and value lists;
// entries are shared, so the arranged day hands out the configuration's own entries.
class TimeManagementUIDictionary {
public:
    using Entry = std::pair<eDayPeriods, std::shared_ptr<TimeManagementUI>>;
    const std::vector<Entry>& Entries() const { return _entries; }
    // The entry of a period, or null.
    std::shared_ptr<TimeManagementUI> Find(eDayPeriods period) const;
    // Sets a period's entry, appending the period when it is new.
    void Set(eDayPeriods period, TimeManagementUI entry);
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

// The structure of an in-game day (data asset "TimeConfig/TimeConfig").
class TimeConfiguration : public platform::Asset {
public:
    static constexpr std::string_view AssetConfigPath = "Assets/Resources/TimeConfig/";
    static constexpr std::string_view AssetName = "TimeConfig.asset";
    static std::string AssetDef() { return std::string(AssetConfigPath) + std::string(AssetName); }

    int minuteDuration = 60;          // seconds of one in-game minute
    int hourDurationInMinutes = 60;   // minutes of one block (an in-game hour)
    int dayDuration = 24;             // blocks in one day
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TimeManagementUIDictionary colorByPeriod;

    const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }
    // Seconds of a block.
    int blockDuration() const { return minuteDuration * hourDurationInMinutes; }
    int dayLenght() const { return dayDuration; }
    // The period's blocksOnDay, 0 when the period is not configured.
    int GetBlocksPerPeriod(eDayPeriods period) const;
    // The period whose run of blocks holds the index; none outside the day or past the configured periods.
    eDayPeriods GetPeriobByBlockIndex(int index) const;
    // One entry per block of the day, in order: each period's own entry repeated blocksOnDay times (its
    // ownerPeriod set), then grey "none" entries up to dayDuration. Nothing is cut when the periods are longer.
    std::vector<std::shared_ptr<TimeManagementUI>> GetArrangedTimeDay();
    // The block of the day a date falls in (the hour of the day with the defaults); counted from
    // 2000-01-01, so an earlier date gives zero or a negative block.
    int GetCurrentTimePeriod(platform::DateTime referenceTime) const;

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Brackenfold::TimeManager
