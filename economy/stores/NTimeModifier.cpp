/*
 * Tests date-times against calendar windows and remembers the outcome so that repeated questions
 * are cheap. Each lapse comes down to an integer range test that also yields a distance;
 * NTimeModifier::Evaluate folds the lapses into one summary per kind and turns the distances into
 * finishDate, or sets retryDate after a failure. The windows are tested with the date passed in,
 * while both cached dates are built from the game clock.
 */
#include "economy/stores/NTimeModifier.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/time/NTimeManager.h"
#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework {
using platform::DateTime;
using TimeManager::NTimeManager;

namespace {

int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The wrapped range test, in 64 bits so that authored extremes cannot overflow.
bool InWrappedRange(int64_t first, int64_t last, int64_t cycle, int64_t value, int32_t& diference) {
    // Hours 22 to 2 become 22 to 26, and hour 1 becomes 25, so it holds with distance 1. In a
    // plain range such as 9 to 17, hour 3 is lifted to 27 and so lands past the end.
    if (last < first) last += cycle;
    if (value < first) value += cycle;
    const bool holds = first <= value && value <= last;
    diference = Saturate(holds ? last - value : first - value);
    return holds;
}

// The last second of the hour or of the day of a date-time (fractions dropped).
DateTime EndOfHour(DateTime t) { return DateTime(t.Year(), t.Month(), t.Day(), t.Hour(), 59, 59); }
DateTime EndOfDay(DateTime t) { return DateTime(t.Year(), t.Month(), t.Day(), 23, 59, 59); }

}  // namespace

NewGenericTimeInfo::NewGenericTimeInfo(Modifier kind) : lapseType(kind) {
    // The year is taken once, at construction, and does not move on with the clock.
    if (kind == Modifier::year) fromLapse = toLapse = NTimeManager::CurrentTime().Year();
}

bool NewGenericTimeInfo::circularRange(int32_t first, int32_t last, int32_t elements, int32_t numToTest, int32_t& diference) {
    return InWrappedRange(first, last, elements, numToTest, diference);
}

bool NewGenericTimeInfo::Evaluate(DateTime Date, int32_t& diference) const {
    switch (lapseType) {
        case Modifier::hour: return InWrappedRange(fromLapse, toLapse, 24, Date.Hour(), diference);
        case Modifier::day: return InWrappedRange(fromLapse, toLapse, 7, static_cast<int>(Date.DayOfWeek()), diference);
        case Modifier::date: {
            // Numbered as in a leap year: from 1 March on, a common year's days move up by one.
            int v = Date.DayOfYear();
            // 1 March of a common year, its day 60, becomes 61, so an authored window names the
            // same calendar days in both sorts of year.
            if (!DateTime::IsLeapYear(Date.Year()) && v >= 60) ++v;
            return InWrappedRange(fromLapse, toLapse, 365, v, diference);
        }
        case Modifier::year: {
            const int64_t y = Date.Year();
            const bool holds = fromLapse <= y && y <= toLapse;
            diference = Saturate(holds ? toLapse - y : y - fromLapse);
            return holds;
        }
        default: diference = 0; return false;
    }
}

void NewGenericTimeInfo::Read(const platform::AssetReader& r) {
    r.Read("fromLapse", fromLapse);
    r.Read("toLapse", toLapse);
    r.Read("lapseType", lapseType);
}

bool NTimeModifier::Evaluate(DateTime Date) {
    // A success stands through finishDate and a failure through retryDate, both inclusive. Both
    // start at MinValue, so a first call with a later date goes on to the lapses.
    if (dateInRange && Date <= finishDate) return true;
    if (!dateInRange && Date <= retryDate) return false;

    struct Summary {
        lapseState state = lapseState::notExist;
        // No holding lapse can give -1, since its distance is at least 0; the value therefore
        // marks a kind without an end.
        int64_t end = -1;
    };
    std::array<Summary, 4> kinds;  // hour, day, date, year
    for (const NewGenericTimeInfo& lapse : lapses) {
        const int kind = static_cast<int>(lapse.lapseType);
        // The kind indexes the array, so `none` or an unlisted number is skipped and neither
        // fulfils nor fails the condition.
        if (kind < 0 || kind >= static_cast<int>(kinds.size())) continue;
        int32_t distance = 0;
        Summary& s = kinds[static_cast<size_t>(kind)];
        if (lapse.Evaluate(Date, distance)) {
            // One holding lapse settles its kind whatever the order, and the longest distance
            // wins: at 9, hours 8 to 10 and 9 to 12 give 1 and 3, so the end is 3.
            s.state = lapseState::included;
            s.end = std::max<int64_t>(s.end, distance);
        } else if (s.state != lapseState::included) {
            s.state = lapseState::excluded;
        }
    }
    // Kinds that do not occur stay notExist and block nothing, so an empty list holds.
    const bool result = std::none_of(kinds.begin(), kinds.end(), [](const Summary& s) { return s.state == lapseState::excluded; });

    finishDate = retryDate = DateTime::MinValue();
    const DateTime now = NTimeManager::CurrentTime();
    if (result) {
        // The end comes from the finest kind that has one; a tie of weekday and date takes the weekday.
        const int64_t h = kinds[0].end, d = kinds[1].end, a = kinds[2].end, y = kinds[3].end;
        // At 23:30 on the game clock, a distance of 3 gives 02:30 the next day, rounded up to
        // 02:59:59.
        if (h != -1) finishDate = EndOfHour(now.AddHours(static_cast<double>(h)));
        else if (a != -1 && (d == -1 || a < d)) finishDate = EndOfDay(now.AddDays(static_cast<double>(a)));
        else if (d != -1) finishDate = EndOfDay(now.AddDays(static_cast<double>(d)));
        else if (y != -1) finishDate = DateTime(static_cast<int>(std::min<int64_t>(now.Year() + y, 9999)), 12, 31, 23, 59, 59);
    } else {
        // Adding the hour before dropping the minutes lets the day roll over: 23:20 gives 00:00 of
        // the next day.
        const DateTime next = now.AddHours(1);
        retryDate = DateTime(next.Year(), next.Month(), next.Day(), next.Hour(), 0, 0);
    }
    dateInRange = result;
    return result;
}

platform::TimeSpan NTimeModifier::TicksToConclude(DateTime Date) const {
    return finishDate > Date ? finishDate - Date : platform::TimeSpan::Zero();
}

bool NTimeModifier::Change(int index, Modifier kind, int32_t from, int32_t to) {
    if (index < 0 || static_cast<size_t>(index) >= lapses.size()) return false;
    // The whole lapse is replaced, kind included, so ChangeDays on an hour lapse turns it into a
    // weekday lapse.
    lapses[static_cast<size_t>(index)] = NewGenericTimeInfo(kind, from, to);
    return true;
}

void NTimeModifier::Read(const platform::AssetReader& r) { r.ReadRecords("lapses", lapses); }

}  // namespace Brackenfold::VuvodFramework
