#pragma once
#include <cstdint>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::VuvodFramework {

// What the values of a lapse count.
enum class Modifier : int32_t { none = -1, hour = 0, day = 1, date = 2, year = 3 };

// One window of a time condition: the hours of the day (0-23), the weekdays (0 Sunday to 6 Saturday), the
// days of the year numbered as in a leap year (60 is 29 February, 366 is 31 December) or the calendar years
// from `fromLapse` to `toLapse`, both inclusive. A last value below the first wraps over the end of the
// cycle (24 hours, 7 days, 365 days); years do not wrap.
// Content: {"fromLapse": 22, "toLapse": 2, "lapseType": 0}.
class NewGenericTimeInfo {
public:
    int32_t fromLapse = 0;
    int32_t toLapse = 1;
    Modifier lapseType = Modifier::hour;

    NewGenericTimeInfo() = default;
    // A year lapse covers the game clock's current year; the other kinds 0 to 1.
    explicit NewGenericTimeInfo(Modifier kind);
    NewGenericTimeInfo(Modifier kind, int32_t from, int32_t to) : fromLapse(from), toLapse(to), lapseType(kind) {}

    Modifier LapseType() const { return lapseType; }
    int32_t FromLapse() const { return fromLapse; }
    int32_t ToLapse() const { return toLapse; }

    // Whether `Date` lies in the window. `diference` is the number of units from `Date` to the window's last
    // unit when it holds (from the first unit when it does not).
    bool Evaluate(platform::DateTime Date, int32_t& diference) const;
    // The wrapped range test on plain numbers with a cycle of `elements`.
    static bool circularRange(int32_t first, int32_t last, int32_t elements, int32_t numToTest, int32_t& diference);

    void Read(const platform::AssetReader& r);
};

// A time condition: lapses of one kind are alternatives, and every kind that occurs must hold. It
// remembers the end of the window found by its last evaluation that held, and after one that failed it
// answers false until the next full hour of the game clock; the cache is shared by every caller of the
// object and does not depend on the date of the call that filled it (the season pass relies on this).
// Content: {"lapses": [lapse, ...]}.
class NTimeModifier {
public:
    enum class lapseState : int32_t { excluded = -1, notExist = 0, included = 1 };

    std::vector<NewGenericTimeInfo> lapses;
    platform::DateTime finishDate = platform::DateTime::MinValue();
    platform::DateTime retryDate = platform::DateTime::MinValue();
    bool dateInRange = false;

    bool Evaluate(platform::DateTime Date);
    // finishDate - Date while finishDate is later, else zero. Reads the cache only.
    platform::TimeSpan TicksToConclude(platform::DateTime Date) const;

    void AddHours(int32_t fromHour, int32_t toHour) { AddLapse({Modifier::hour, fromHour, toHour}); }
    void AddDays(int32_t fromDay, int32_t toDay) { AddLapse({Modifier::day, fromDay, toDay}); }
    void AddDates(int32_t fromDate, int32_t toDate) { AddLapse({Modifier::date, fromDate, toDate}); }
    void AddYears(int32_t fromYear, int32_t toYear) { AddLapse({Modifier::year, fromYear, toYear}); }
    void AddLapse(const NewGenericTimeInfo& lapse) { lapses.push_back(lapse); }
    // The index must lie inside the list.
    void ChangeLapse(size_t index, const NewGenericTimeInfo& lapse) { lapses.at(index) = lapse; }
    void RemoveLapse(size_t index) { lapses.erase(lapses.begin() + static_cast<std::ptrdiff_t>(index)); }
    // False, changing nothing, for an index outside the list.
    bool ChangeHours(int index, int32_t from, int32_t to) { return Change(index, Modifier::hour, from, to); }
    bool ChangeDays(int index, int32_t from, int32_t to) { return Change(index, Modifier::day, from, to); }
    bool ChangeDates(int index, int32_t from, int32_t to) { return Change(index, Modifier::date, from, to); }
    bool ChangeYear(int index, int32_t from, int32_t to) { return Change(index, Modifier::year, from, to); }

    void Read(const platform::AssetReader& r);

private:
    bool Change(int index, Modifier kind, int32_t from, int32_t to);
};

}  // namespace Brackenfold::VuvodFramework
