/*
 * Describes a game day as an ordered list of periods, each taking a number of blocks, and maps
 * between blocks, periods and dates. Read fills the list from an asset, and the order of its
 * entries decides where each period starts. Entries are shared records: Find and
 * GetArrangedTimeDay hand out the held objects themselves, so a change made through one is seen by
 * all holders.
 */
#include "core/time/TimeConfiguration.h"

#include <optional>

#include "platform/engine/AssetReader.h"
#include "platform/system/Convert.h"
#include "platform/system/Log.h"

namespace Brackenfold::TimeManager {

using platform::Color;
NH_REGISTER_ASSET(TimeConfiguration);

std::shared_ptr<TimeManagementUI> TimeManagementUIDictionary::Find(eDayPeriods period) const {
    for (const Entry& e : _entries)
        if (e.first == period) return e.second;
    return nullptr;
}

// A known period is overwritten in place: it keeps its position in the day, and holders of its
// record see the new values.
void TimeManagementUIDictionary::Set(eDayPeriods period, TimeManagementUI entry) {
    if (auto held = Find(period)) *held = entry;
    else _entries.emplace_back(period, std::make_shared<TimeManagementUI>(entry));
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    auto entry = colorByPeriod.Find(period);
    return entry ? entry->blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    if (index < 0 || index > dayDuration) return eDayPeriods::none;
    int start = 0;
    // Periods are laid end to end. With 6 and 4 blocks, index 7 is past the first range (0 to 5)
    // and falls in the second (6 to 9); index 10 belongs to none.
    for (const auto& [period, entry] : colorByPeriod.Entries()) {
        // A negative count is taken as zero so that the start never moves backwards.
        const int blocks = entry->blocksOnDay > 0 ? entry->blocksOnDay : 0;
        if (index >= start && index < start + blocks) return period;
        start += blocks;
    }
    return eDayPeriods::none;
}

std::vector<std::shared_ptr<TimeManagementUI>> TimeConfiguration::GetArrangedTimeDay() {
    std::vector<std::shared_ptr<TimeManagementUI>> day;
    int total = 0;
    for (const auto& [period, entry] : colorByPeriod.Entries()) {
        // The key in the list decides the owner; whatever the asset stored in the entry is
        // replaced here.
        entry->ownerPeriod = period;
        // The same record is added once per block, not a copy.
        for (int i = 0; i < entry->blocksOnDay; ++i) day.push_back(entry);
        total += entry->blocksOnDay;
    }
    // Periods totalling 20 blocks in a day of 24 get 4 grey ones, each a record of its own. A
    // total above the day's length is not cut.
    for (int i = total; i < dayDuration; ++i) {
        auto pad = std::make_shared<TimeManagementUI>();
        pad->textColor = Color(0.5f, 0.5f, 0.5f, 1);
        day.push_back(std::move(pad));
    }
    return day;
}

int TimeConfiguration::GetCurrentTimePeriod(platform::DateTime referenceTime) const {
    // Both values are divisors below, and an integer remainder by zero is undefined.
    if (hourDurationInMinutes == 0 || dayDuration == 0) {
        platform::Log::Error("[TimeConfiguration] The day configuration has no block length or no blocks; every date is block 0.");
        return 0;
    }
    const double minutes = (referenceTime - platform::DateTime(2000, 1, 1)).TotalMinutes();
    const int32_t m = platform::ToInt32(minutes / hourDurationInMinutes);
    // With 60-minute blocks and 24 a day, 2 January 2000 03:00 is 1620 minutes, or 27 blocks,
    // after the start, which gives block 3.
    return m % dayDuration;
}

void TimeConfiguration::Read(const platform::AssetReader& r) {
    r.Read("minuteDuration", minuteDuration);
    r.Read("hourDurationInMinutes", hourDurationInMinutes);
    r.Read("dayDuration", dayDuration);
    // Names that are not texts are left out.
    if (std::vector<std::optional<std::string>> names; r.Kind("dayPeriodNames") == platform::FieldKind::List) {
        r.Read("dayPeriodNames", names);
        // Cleared only once the field is known to be a list; otherwise the earlier names stay.
        dayPeriodNames.clear();
        for (auto& n : names)
            if (n) dayPeriodNames.push_back(std::move(*n));
    }
    colorByPeriod.Clear();
    // Parallel lists of period keys and entries; a pair whose key is not a number or whose entry is not a
    // record is left out.
    r.ReadRecord("colorByPeriod", [this, &r](const platform::AssetReader& periods) {
        if (periods.Kind("keys") != platform::FieldKind::List || periods.Kind("values") != platform::FieldKind::List) return;
        std::vector<std::optional<int>> keys;
        periods.Read("keys", keys);
        std::vector<std::optional<TimeManagementUI>> entries;
        periods.ForEachRecord("values", [&entries](const platform::AssetReader& v) {
            // The slot is added before the record check, so a bad entry leaves an empty place and
            // later entries still line up with their keys.
            std::optional<TimeManagementUI>& entry = entries.emplace_back();
            if (!v.IsRecord()) return;
            entry.emplace();
            v.Read("periodColor", entry->periodColor);
            v.Read("textColor", entry->textColor);
            v.Read("blocksOnDay", entry->blocksOnDay);
            int owner = 0;
            v.Read("ownerPeriod", owner);
            entry->ownerPeriod = static_cast<eDayPeriods>(owner);
        });
        if (keys.size() != entries.size())
            platform::Log::Error("[TimeConfiguration] \"" + std::string(r.Path()) + "\" has " + std::to_string(keys.size()) +
                                 " day periods but " + std::to_string(entries.size()) + " entries; the unmatched ones were left out.");
        // Stops at the shorter list. When a key occurs twice, the later entry's values win at the
        // first one's position.
        for (size_t i = 0; i < keys.size() && i < entries.size(); ++i)
            if (keys[i] && entries[i]) colorByPeriod.Set(static_cast<eDayPeriods>(*keys[i]), *entries[i]);
    });
}

}  // namespace Brackenfold::TimeManager
