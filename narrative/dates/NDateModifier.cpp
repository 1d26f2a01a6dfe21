/*
 * Evaluates authored date windows: whether a date lies inside one, when one next admits an hour,
 * and when windows start and end. A group combines its flagged lapses with AND, and the modifier
 * combines groups with OR, taking the earliest or latest of their answers. TimeInRange and the
 * nearest-date search work from the date passed in, while the start and end searches read the game
 * clock. A modifier without groups is handled separately in those methods, since their loops would
 * otherwise return their starting values.
 */
#include "narrative/dates/NDateModifier.h"

#include <algorithm>

#include "core/time/NTimeManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using platform::DateTime;
using TimeManager::NTimeManager;

namespace {

// A date from parts that authored lapses may leave out of range (a month entry of 12 is month 13, a day
// lapse may name the 31st of a shorter month): each part is held to its calendar range.
DateTime ClampedDate(int year, int month, int day, int hour, int minute, int second) {
    // Year and month are clamped first because DaysInMonth needs a valid pair. For example, 2023
    // with month 13 and day 31 becomes 31 December 2023, and 31 February 2023 becomes the 28th.
    // Minute and second are passed on as given, so callers must supply valid ones.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day, std::clamp(hour, 0, 23), minute, second);
}

// Drops the fraction of a second. At 23:59:59.4 an end of 23:59:59 on the same day would otherwise
// compare as already past and move to the next year.
DateTime WholeSecondsNow() {
    const DateTime now = NTimeManager::CurrentTime();
    return DateTime(now.Ticks() - now.Ticks() % platform::TimeSpan::TicksPerSecond);
}

}  // namespace

// ---- the group ----

void NDateModifierGroup::Read(const platform::AssetReader& reader) {
    // The lapse records are read whatever the flags say. A lapse that is not flagged keeps its
    // authored values but is not consulted.
    reader.Read("lapseFlags", lapseFlags);
    reader.ReadRecord("internalMonth", [this](const platform::AssetReader& r) { internalMonth.Read(r); });
    reader.ReadRecord("internalMonthDay", [this](const platform::AssetReader& r) { internalMonthDay.Read(r); });
    reader.ReadRecord("internalDate", [this](const platform::AssetReader& r) { internalDate.Read(r); });
    reader.ReadRecord("internalWeekDay", [this](const platform::AssetReader& r) { internalWeekDay.Read(r); });
    reader.ReadRecord("internalHour", [this](const platform::AssetReader& r) { internalHour.Read(r); });
    reader.ReadRecord("internalDaysEvent", [this](const platform::AssetReader& r) { internalDaysEvent.Read(r); });
}

bool NDateModifierGroup::TimeInRange(DateTime date) const {
    const NModifierLapse* lapses[] = {&internalMonth, &internalMonthDay, &internalDate,
                                      &internalWeekDay, &internalHour, &internalDaysEvent};
    // Stops at the first flagged lapse that rejects the date, so later ones are not asked.
    for (const NModifierLapse* lapse : lapses)
        if (HasFlag(lapseFlags, lapse->Type()) && !lapse->TimeInRange(date)) return false;
    return true;
}

std::vector<int32_t> NDateModifierGroup::GetFullMonthLapse(int32_t currentMonth) const {
    std::vector<int32_t> candidates;
    // The month lapse takes precedence: when both flags are set, the date lapse's months are not
    // looked at here.
    if (HasFlag(lapseFlags, NDateLapseFlags::Month)) candidates = internalMonth.GetFullLapse();
    else if (HasFlag(lapseFlags, NDateLapseFlags::Date)) candidates = internalDate.GetFullMonthLapse();
    else
        for (int32_t m = 1; m <= 12; ++m) candidates.push_back(m);
    std::vector<int32_t> months;
    for (int32_t i = 0; i < 12; ++i) {
        // Walks twelve months from the current one and wraps: from 11 it gives 11, 12, 1, up to
        // 10. Adding 12 before the second remainder keeps the result in 1 to 12 even for a
        // currentMonth below 1.
        const int32_t m = ((currentMonth - 1 + i) % 12 + 12) % 12 + 1;
        // Picking from the walk, not from the candidates, gives each month at most once and drops
        // numbers outside 1 to 12.
        if (std::find(candidates.begin(), candidates.end(), m) != candidates.end()) months.push_back(m);
    }
    return months;
}

std::vector<int32_t> NDateModifierGroup::GetFullHourLapse(int32_t currentHour) const {
    if (HasFlag(lapseFlags, NDateLapseFlags::Hour)) return internalHour.GetFullLapse();
    std::vector<int32_t> hours;
    // From hour 22 this gives 22, 23, 0, 1, up to 21.
    for (int32_t i = 0; i < 24; ++i) hours.push_back(((currentHour + i) % 24 + 24) % 24);
    return hours;
}

std::vector<int32_t> NDateModifierGroup::GetFullDayLapse(int32_t month, int32_t year) const {
    // An invalid year or month counts as having no days, which also keeps DaysInMonth from being
    // called with it.
    const int32_t n = DateTime::IsValid(year, month, 1) ? DateTime::DaysInMonth(year, month) : 0;
    std::vector<int32_t> days;
    if (HasFlag(lapseFlags, NDateLapseFlags::MonthDay)) {
        // A lapse naming the 31st contributes nothing in April, where n is 30.
        for (int32_t d : internalMonthDay.GetFullLapse())
            if (d <= n) days.push_back(d);
    } else if (HasFlag(lapseFlags, NDateLapseFlags::Date)) {
        days = internalDate.GetFullDayLapse(month, n);
    } else {
        for (int32_t d = 1; d <= n; ++d) days.push_back(d);
    }
    return days;
}

std::vector<WeekDay> NDateModifierGroup::GetWeekdays() const {
    std::vector<WeekDay> days;
    // An empty list can mean an unflagged lapse or a flagged one without days, so callers that
    // must tell them apart check the flag too.
    if (!HasFlag(lapseFlags, NDateLapseFlags::WeekDay)) return days;
    for (int32_t d : internalWeekDay.GetFullLapse()) days.push_back(static_cast<WeekDay>(d));
    return days;
}

bool NDateModifierGroup::FindMostNearestDateTo(DateTime date, DateTime& nearestDate) const {
    const int32_t year = date.Year();
    const int32_t month = date.Month();
    const int32_t day = date.Day();
    const int32_t hour = date.Hour();
    const std::vector<int32_t> months = GetFullMonthLapse(month);
    const std::vector<int32_t> hours = GetFullHourLapse(hour);
    const std::vector<WeekDay> weekDays = GetWeekdays();
    // Kept apart from the list so that a flagged lapse with no days rejects every day, while an
    // unflagged one restricts nothing.
    const bool byWeekDay = HasFlag(lapseFlags, NDateLapseFlags::WeekDay);

    // The first match in month, day, hour order is returned without comparing later ones. With no
    // flags and a date of 10 March 14:30, the midnights up to the 10th are before the date, the
    // 11th passes, hour 14 is skipped, and the result is 11 March 15:00.
    for (int32_t m : months) {
        // Months before the date's own belong to the next year: from November 2024, month 1 is
        // January 2025.
        int32_t y = m < month ? year + 1 : year;
        const std::vector<int32_t> days = GetFullDayLapse(m, y);
        if (months.size() == 1 && days.size() == 1 && days[0] < day) y = year + 1;
        for (int32_t d : days) {
            // Days the lapses name outside the month (or a 29 February of the next year) are passed over.
            if (!DateTime::IsValid(y, m, d)) continue;
            const DateTime midnight(y, m, d);
            if (midnight < date) continue;
            if (byWeekDay && std::find(weekDays.begin(), weekDays.end(), WeekDayOf(midnight)) == weekDays.end()) continue;
            for (int32_t h : hours) {
                if (h <= hour) continue;
                if (h > 23) break;
                nearestDate = DateTime(y, m, d, h, 0, 0);
                return true;
            }
        }
    }
    // The output is written on failure too, so callers must go by the return value and not by the
    // date.
    nearestDate = DateTime::MinValue();
    return false;
}

int32_t NDateModifierGroup::FindLastUpcomingDay(int32_t currentDay, int32_t year, int32_t month) const {
    // Without the day-of-month flag the caller's day passes through unchanged, and year and month
    // are not used.
    return HasFlag(lapseFlags, NDateLapseFlags::MonthDay) ? internalMonthDay.GetLastUpcomingDay(year, month) : currentDay;
}

int32_t NDateModifierGroup::FindFirstUpcomingDay(int32_t currentDay, int32_t year, int32_t month) const {
    return HasFlag(lapseFlags, NDateLapseFlags::MonthDay) ? internalMonthDay.GetFirstUpcomingDay(year, month) : currentDay;
}

DateTime NDateModifierGroup::FindLastUpcomingDate() const {
    const DateTime now = WholeSecondsNow();
    int32_t month = HasFlag(lapseFlags, NDateLapseFlags::Month) ? internalMonth.GetLastUpcomingValue() : now.Month();
    int32_t day = FindLastUpcomingDay(now.Day(), now.Year(), month);
    const int32_t hour = HasFlag(lapseFlags, NDateLapseFlags::Hour) ? internalHour.GetLastUpcomingValue() : 23;
    // Comes after month and day have their values, because the date lapse works on both. The hour
    // is settled separately.
    if (HasFlag(lapseFlags, NDateLapseFlags::Date)) internalDate.GetLastUpcomingDate(month, day);
    // With no flags this is today at 23:59:59, which is not before now and so is returned as it
    // stands.
    const DateTime candidate = ClampedDate(now.Year(), month, day, hour, 59, 59);
    // On 10 March 2024 a candidate of 5 March has passed and becomes 5 March 2025. The day is
    // clamped again for the new year, so 29 February 2024 would turn into 28 February 2025.
    return candidate < now ? ClampedDate(now.Year() + 1, month, day, hour, 59, 59) : candidate;
}

DateTime NDateModifierGroup::FindStartDate() const {
    const DateTime now = WholeSecondsNow();
    int32_t month = HasFlag(lapseFlags, NDateLapseFlags::Month) ? internalMonth.GetFirstUpcomingValue() : now.Month();
    int32_t day = FindFirstUpcomingDay(now.Day(), now.Year(), month);
    const int32_t hour = HasFlag(lapseFlags, NDateLapseFlags::Hour) ? internalHour.GetFirstUpcomingValue() : 0;
    if (HasFlag(lapseFlags, NDateLapseFlags::Date)) internalDate.GetFirstUpcomingDate(month, day);
    // The year stays the current one, so the start may lie in the past. With no flags it is today
    // at midnight.
    return ClampedDate(now.Year(), month, day, hour, 0, 0);
}

// Nothing is counted down from a group yet: the span is always zero.
platform::TimeSpan NDateModifierGroup::GetTimeRemainingFromDate(DateTime) const { return platform::TimeSpan::Zero(); }

// ---- the modifier ----

void NDateModifier::Read(const platform::AssetReader& reader) { reader.ReadRecords("groups", groups); }

// The index search answers -1 for an empty list as well, so that case has to be decided first.
bool NDateModifier::TimeInRange(DateTime date) const { return groups.empty() || GetModifierGroupIndexInRange(date) >= 0; }

int32_t NDateModifier::GetModifierGroupIndexInRange(DateTime date) const {
    // When several groups hold the date, the lowest index wins, so the order of groups matters to
    // callers that use the index.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].TimeInRange(date)) return static_cast<int32_t>(i);
    return -1;
}

DateTime NDateModifier::TimeRemaining(DateTime date) const {
    if (groups.empty()) return date;
    bool found = false;
    DateTime earliest = DateTime::MaxValue();
    for (const NDateModifierGroup& group : groups) {
        DateTime nearest;
        const bool ok = group.FindMostNearestDateTo(date, nearest);
        // Logged for failed searches too, in which case the smallest date appears.
        platform::Log::Info(" NearestDate " + nearest.ToString("d"));
        // Only successful searches may compete: a failed one leaves the smallest date, which would
        // beat any real result.
        if (ok && nearest < earliest) earliest = nearest;
        found = found || ok;
    }
    // The result is a point in time, not a span. Getting the input date back means that no group
    // found anything.
    return found ? earliest : date;
}

DateTime NDateModifier::FindNearestEndDate() const {
    if (groups.empty()) return NTimeManager::CurrentTime();
    // Starts at the largest date so that the first group's end replaces it. The check above keeps
    // that starting value from being returned for an empty list.
    DateTime earliest = DateTime::MaxValue();
    for (const NDateModifierGroup& group : groups) earliest = std::min(earliest, group.FindLastUpcomingDate());
    return earliest;
}

DateTime NDateModifier::FindLatestEndDate() const {
    if (groups.empty()) return NTimeManager::CurrentTime();
    // The mirror of FindNearestEndDate: starts at the smallest date and keeps the latest end.
    DateTime latest = DateTime::MinValue();
    for (const NDateModifierGroup& group : groups) latest = std::max(latest, group.FindLastUpcomingDate());
    return latest;
}

DateTime NDateModifier::GetStartDate() const {
    // Without groups every date is in range, so the start is the smallest date and not the clock's
    // time.
    if (groups.empty()) return DateTime::MinValue();
    DateTime earliest = DateTime::MaxValue();
    for (const NDateModifierGroup& group : groups) earliest = std::min(earliest, group.FindStartDate());
    return earliest;
}

std::vector<WeekDay> NDateModifier::GetWeekdays() const {
    // Groups naming days 1 and 3, then 3 and 5, give 1, 3, 5. A group without the week-day flag
    // adds nothing, although it accepts any week day.
    std::vector<WeekDay> days;
    for (const NDateModifierGroup& group : groups)
        for (WeekDay d : group.GetWeekdays())
            if (std::find(days.begin(), days.end(), d) == days.end()) days.push_back(d);
    return days;
}

}  // namespace Brackenfold::NarrativeEngine
