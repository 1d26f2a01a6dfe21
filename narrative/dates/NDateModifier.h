#pragma once
#include <cstdint>
#include <vector>

#include "narrative/dates/NModifierLapse.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Brackenfold::NarrativeEngine {

// An AND of the lapses its flags name; a group with no flags holds every date.
class NDateModifierGroup {
public:
    NDateLapseFlags lapseFlags = NDateLapseFlags::None;
    NMonthLapse internalMonth;
    NMonthDayLapse internalMonthDay;
    NDateLapse internalDate;
    NWeekDayLapse internalWeekDay;
    NHourLapse internalHour;
    NDaysEventLapse internalDaysEvent;

    NDateLapseFlags LapseFlags() const { return lapseFlags; }
    void SetLapseFlags(NDateLapseFlags flags) { lapseFlags = flags; }
    NMonthLapse& InternalMonth() { return internalMonth; }
    NMonthDayLapse& InternalMonthDay() { return internalMonthDay; }
    NDateLapse& InternalDate() { return internalDate; }
    NWeekDayLapse& InternalWeekDay() { return internalWeekDay; }
    NHourLapse& InternalHour() { return internalHour; }
    NDaysEventLapse& InternalDaysEvent() { return internalDaysEvent; }

    // Every flagged lapse holds, tried in the order month, day of month, date, day of week, hour, days event.
    bool TimeInRange(platform::DateTime date) const;

    // The first admitted whole hour after the date's hour, on an admitted day from the day after the date's
    // midnight on; false (and the smallest date) when there is none. Each day's hours are compared with the
    // date's own hour, so late in the day nothing is found.
    bool FindMostNearestDateTo(platform::DateTime date, platform::DateTime& nearestDate) const;
    // The last second of the window's last admitted hour, this year or (when that has passed) the next,
    // from the game clock's time.
    platform::DateTime FindLastUpcomingDate() const;
    // The start of the window's first admitted hour this year, from the game clock's time.
    platform::DateTime FindStartDate() const;
    int32_t FindLastUpcomingDay(int32_t currentDay, int32_t year, int32_t month) const;
    int32_t FindFirstUpcomingDay(int32_t currentDay, int32_t year, int32_t month) const;

    // The candidate months in calendar order from `currentMonth`, through 12, then from 1.
    std::vector<int32_t> GetFullMonthLapse(int32_t currentMonth) const;
    // The hour lapse's hours when flagged, else every hour from `currentHour`, through 23, then from 0.
    std::vector<int32_t> GetFullHourLapse(int32_t currentHour) const;
    // The admitted days of that month.
    std::vector<int32_t> GetFullDayLapse(int32_t month, int32_t year) const;
    // The week-day lapse's days when flagged, else none.
    std::vector<WeekDay> GetWeekdays() const;
    // A zero span.
    platform::TimeSpan GetTimeRemainingFromDate(platform::DateTime date) const;

    void Read(const platform::AssetReader& reader);
};

// An OR of groups: no groups holds every date.
class NDateModifier {
public:
    std::vector<NDateModifierGroup> groups;

    bool hasGroups() const { return !groups.empty(); }
    std::vector<NDateModifierGroup>& Groups() { return groups; }
    const std::vector<NDateModifierGroup>& Groups() const { return groups; }
    void SetGroups(std::vector<NDateModifierGroup> value) { groups = std::move(value); }

    bool TimeInRange(platform::DateTime date) const;
    // The index of the first group that holds the date; -1 when none does.
    int32_t GetModifierGroupIndexInRange(platform::DateTime date) const;
    // The earliest nearest date of the groups' searches; the date itself when there are no groups or no
    // search finds one.
    platform::DateTime TimeRemaining(platform::DateTime date) const;
    // The earliest and the latest end of the groups' windows; the game clock's time without groups.
    platform::DateTime FindNearestEndDate() const;
    platform::DateTime FindLatestEndDate() const;
    // The earliest start of the groups' windows; the smallest date without groups.
    platform::DateTime GetStartDate() const;
    // The distinct week days of the groups, in group order.
    std::vector<WeekDay> GetWeekdays() const;

    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine
