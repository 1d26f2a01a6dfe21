/*
 * Tests dates against single conditions, such as a list of months or a yearly span, and lists the
 * values they admit. List lapses reduce the date to numbers for ListTimeInRange, which looks for
 * an equal entry in Multiple mode and tests a span on a cycle in Range mode. The date lapse parses
 * its two texts at each query through Dates, and the event lapse counts whole days. A range with
 * too few values or a date that does not parse admits nothing, and a mutable flag keeps the error
 * from repeating at each query.
 */
#include "narrative/dates/NModifierLapse.h"

#include <algorithm>

#include "core/save/PersistentTypeData.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using platform::DateTime;

WeekDay WeekDayOf(DateTime date) {
    const int day = static_cast<int>(date.DayOfWeek());
    // DayOfWeek gives Sunday as 0; the other days already have the numbers of this enum.
    return static_cast<WeekDay>(day == 0 ? 7 : day);
}

void NModifierLapse::Read(const platform::AssetReader& reader) { reader.Read("mode", mode); }

bool NModifierLapse::CheckIfIsInRange(int32_t from, int32_t to, int32_t total, int32_t value) {
    // In 64 bits, so authored extremes cannot overflow.
    int64_t last = to;
    int64_t v = value;
    // Hours 22 to 3 on a cycle of 24 make the last bound 27: hour 1 becomes 25 and is inside, hour
    // 12 becomes 36 and is outside. For 9 to 17 nothing wraps, and hour 3 becomes 27, still
    // outside.
    if (last < from) last += total;
    if (v < from) v += total;
    return from <= v && v <= last;
}

// ---- list lapses ----

void NListModifierLapse::Read(const platform::AssetReader& reader) {
    NModifierLapse::Read(reader);
    reader.Read("lapse", lapse);
}

bool NListModifierLapse::ListTimeInRange(int32_t multipleValue, int32_t rangeValue, int32_t wrap) const {
    // The entries may stand in any order here, and an empty list admits nothing.
    if (mode != NModifierLapseMode::Range) return std::find(lapse.begin(), lapse.end(), multipleValue) != lapse.end();
    if (lapse.size() < 2) {
        if (!_rangeFaultLogged) {
            _rangeFaultLogged = true;
            platform::Log::Error("[NModifierLapse] A lapse in Range mode needs its first and last value and has " +
                                 std::to_string(lapse.size()) + "; it admits no date.");
        }
        return false;
    }
    // Only the first two entries count in Range mode; further ones are ignored.
    return CheckIfIsInRange(lapse[0], lapse[1], wrap, rangeValue);
}

std::vector<int32_t> NListModifierLapse::GetFullLapse() const {
    std::vector<int32_t> values;
    if (mode == NModifierLapseMode::Multiple) {
        // Moves entries into the kind's own numbering, so the month entry 0 becomes 1. Repeated
        // entries stay repeated.
        for (int32_t entry : lapse) values.push_back(entry + EntryOffset());
        std::sort(values.begin(), values.end());
        return values;
    }
    if (lapse.size() < 2) return values;
    // The counter has 64 bits so that the loop still ends when the last bound is the largest
    // 32-bit value.
    for (int64_t v = lapse[0]; v <= lapse[1]; ++v) values.push_back(static_cast<int32_t>(v));
    return values;
}

int32_t NListModifierLapse::GetFirstUpcomingValue() const {
    const std::vector<int32_t> values = GetFullLapse();
    // The front is the smallest value only because GetFullLapse returns its values in ascending
    // order; GetLastUpcomingValue relies on the same order.
    return values.empty() ? 0 : values.front();
}

int32_t NListModifierLapse::GetLastUpcomingValue() const {
    const std::vector<int32_t> values = GetFullLapse();
    return values.empty() ? 0 : values.back();
}

// The two modes number months differently: March is tested as 2 against Multiple entries and as 3
// against Range bounds.
bool NMonthLapse::TimeInRange(DateTime date) const { return ListTimeInRange(date.Month() - 1, date.Month(), 12); }

bool NMonthDayLapse::TimeInRange(DateTime date) const { return ListTimeInRange(date.Day(), date.Day(), 31); }

namespace {
int32_t ClampDay(int32_t day, int32_t year, int32_t month) {
    if (day <= 0) return 1;
    // DaysInMonth is asked only for a valid year and month; otherwise the limit is 31. A day of 31
    // becomes 30 in April, and the 0 of an empty lapse has already become 1.
    const int32_t days = DateTime::IsValid(year, month, 1) ? DateTime::DaysInMonth(year, month) : 31;
    return std::min(day, days);
}
}  // namespace

int32_t NMonthDayLapse::GetFirstUpcomingDay(int32_t year, int32_t month) const {
    return ClampDay(GetFirstUpcomingValue(), year, month);
}

int32_t NMonthDayLapse::GetLastUpcomingDay(int32_t year, int32_t month) const {
    return ClampDay(GetLastUpcomingValue(), year, month);
}

bool NWeekDayLapse::TimeInRange(DateTime date) const {
    const int32_t dayOfWeek = static_cast<int32_t>(date.DayOfWeek());  // Sunday 0
    const int32_t index = dayOfWeek == 0 ? 6 : dayOfWeek - 1;          // Monday 0 .. Sunday 6
    return ListTimeInRange(index, dayOfWeek, 7);
}

bool NHourLapse::TimeInRange(DateTime date) const { return ListTimeInRange(date.Hour(), date.Hour(), 24); }

// ---- the date lapse ----

void NDateLapse::Read(const platform::AssetReader& reader) {
    NModifierLapse::Read(reader);
    reader.Read("fromDate", fromDate);
    reader.Read("toDate", toDate);
}

void NDateLapse::SetLapse(std::string from, std::string to) {
    fromDate = std::move(from);
    toDate = std::move(to);
    // New texts may log their own error, even if the earlier ones already did.
    _faultLogged = false;
}

bool NDateLapse::Dates(DateTime& from, DateTime& to) const {
    using VuvodFramework::PersistentTypeData;
    const auto first = PersistentTypeData::Parse<DateTime>(fromDate);
    const auto last = PersistentTypeData::Parse<DateTime>(toDate);
    // The outputs are written only when both texts parse, so callers must check the result before
    // using them.
    if (first && last) {
        from = *first;
        to = *last;
        return true;
    }
    if (!_faultLogged) {
        _faultLogged = true;
        platform::Log::Error("[NDateLapse] The dates \"" + fromDate + "\" and \"" + toDate +
                             "\" of a date lapse do not both read as dates; it admits no date.");
    }
    return false;
}

bool NDateLapse::TimeInRange(DateTime date) const {
    DateTime from, to;
    if (!Dates(from, to)) return false;
    const int first = from.DayOfYear();
    int last = to.DayOfYear();
    int value = date.DayOfYear();
    // A span from day 350 to day 10 gets a last day of 375. Day 5 becomes 370 and is inside; day
    // 100 becomes 465 and is outside.
    if (value < first) value += 365;
    if (last < first) last += 365;
    return first <= value && value <= last;
}

std::vector<int32_t> NDateLapse::GetFullMonthLapse() const {
    std::vector<int32_t> months;
    DateTime from, to;
    if (!Dates(from, to)) return months;
    for (int m = from.Month(); m <= to.Month(); ++m) months.push_back(m);
    return months;
}

std::vector<int32_t> NDateLapse::GetFullDayLapse(int32_t month, int32_t daysInMonth) const {
    std::vector<int32_t> days;
    DateTime from, to;
    if (!Dates(from, to)) return days;
    // From 20 March to 10 May, March starts at 20, May stops at 10 and April gets all its days.
    // The month is taken to lie within the span and is not checked.
    const int32_t first = month == from.Month() ? from.Day() : 1;
    const int32_t last = month == to.Month() ? to.Day() : daysInMonth;
    for (int32_t d = first; d <= last; ++d) days.push_back(d);
    return days;
}

void NDateLapse::GetFirstUpcomingDate(int32_t& month, int32_t& day) const {
    DateTime from, to;
    const bool ok = Dates(from, to);
    month = ok ? from.Month() : 0;
    day = ok ? from.Day() : 0;
}

void NDateLapse::GetLastUpcomingDate(int32_t& month, int32_t& day) const {
    DateTime from, to;
    const bool ok = Dates(from, to);
    month = ok ? to.Month() : 0;
    day = ok ? to.Day() : 0;
}

// ---- the days event ----

void NDaysEventLapse::Read(const platform::AssetReader& reader) {
    NModifierLapse::Read(reader);
    reader.Read("waitDays", waitDays);
    reader.Read("showDays", showDays);
}

bool NDaysEventLapse::TimeInRange(DateTime date) const {
    const int64_t days = date.Ticks() / platform::TimeSpan::TicksPerDay;
    // Added in 64 bits, so two large authored values cannot overflow.
    const int64_t cycle = static_cast<int64_t>(waitDays) + showDays;
    // The test for 0 avoids a division by zero. With 2 days of waiting and 3 of showing the cycle
    // is 5: day 11 has phase 1 and waits, days 12 to 14 have phases 2 to 4 and show.
    const int64_t phase = cycle == 0 ? days : days % cycle;
    return phase >= waitDays;
}

}  // namespace Brackenfold::NarrativeEngine
