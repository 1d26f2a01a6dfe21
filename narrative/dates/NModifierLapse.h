#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/DateTime.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::NarrativeEngine {

enum class NModifierLapseMode { Multiple = 0, Range = 1 };

// The kinds of lapse, as bits: a group's flags say which of its lapses must hold.
enum class NDateLapseFlags : int32_t { None = 0, Date = 1, Month = 2, MonthDay = 4, WeekDay = 8, Hour = 16, Event = 32 };
constexpr NDateLapseFlags operator|(NDateLapseFlags a, NDateLapseFlags b) {
    return static_cast<NDateLapseFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(NDateLapseFlags flags, NDateLapseFlags bit) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(bit)) != 0;
}

enum class WeekDay { Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6, Sunday = 7 };
// The week day of a date (Sunday is 7).
WeekDay WeekDayOf(platform::DateTime date);

// One condition on a date. Lapses are authored data: they do not change at run time.
class NModifierLapse {
public:
    virtual ~NModifierLapse() = default;
    NModifierLapseMode mode = NModifierLapseMode::Multiple;

    virtual NDateLapseFlags Type() const = 0;
    virtual bool TimeInRange(platform::DateTime date) const = 0;
    virtual void Read(const platform::AssetReader& reader);

    // Whether `value` lies between `from` and `to` on a cycle of `total` values: a last bound below the first
    // runs on past the cycle's end, and a value below the first is taken one cycle on.
    static bool CheckIfIsInRange(int32_t from, int32_t to, int32_t total, int32_t value);
};

// A lapse over a list of values: in Multiple mode the admitted values, in Range mode the first and last.
class NListModifierLapse : public NModifierLapse {
public:
    std::vector<int32_t> lapse;

    NModifierLapseMode LapseMode() const { return mode; }
    void SetLapseMode(NModifierLapseMode value) { mode = value; }
    const std::vector<int32_t>& Lapse() const { return lapse; }
    void SetLapse(std::vector<int32_t> values) { lapse = std::move(values); }

    // Every admitted value, ascending: the entries (in the kind's own numbering) in Multiple mode, every
    // number from the first bound to the last in Range mode (empty when the last is below the first).
    std::vector<int32_t> GetFullLapse() const;
    // The smallest and the largest admitted value; 0 when none is.
    int32_t GetFirstUpcomingValue() const;
    int32_t GetLastUpcomingValue() const;

    void Read(const platform::AssetReader& reader) override;

protected:
    // The Multiple test against `multipleValue`, or the Range test of `rangeValue` on a cycle of `wrap`.
    bool ListTimeInRange(int32_t multipleValue, int32_t rangeValue, int32_t wrap) const;
    // What an entry adds in Multiple mode to give the kind's own number (1 where entries count from 0).
    virtual int32_t EntryOffset() const { return 0; }

private:
    mutable bool _rangeFaultLogged = false;
};

// Month 1 to 12. Multiple entries count from 0 (January 0); Range bounds are month numbers.
class NMonthLapse : public NListModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Month; }
    bool TimeInRange(platform::DateTime date) const override;

protected:
    int32_t EntryOffset() const override { return 1; }
};

// Day of the month 1 to 31.
class NMonthDayLapse : public NListModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::MonthDay; }
    bool TimeInRange(platform::DateTime date) const override;
    // The first and last admitted day in that month: clamped to its days, 1 for values of 0 or less.
    int32_t GetFirstUpcomingDay(int32_t year, int32_t month) const;
    int32_t GetLastUpcomingDay(int32_t year, int32_t month) const;
};

// Day of the week. Multiple entries count Monday 0 to Sunday 6; Range bounds are WeekDay numbers, tested
// against the day of week counted from Sunday 0, so a range from Friday 5 to Sunday 7 holds on Sunday.
class NWeekDayLapse : public NListModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::WeekDay; }
    bool TimeInRange(platform::DateTime date) const override;

protected:
    int32_t EntryOffset() const override { return 1; }
};

// Hour 0 to 23.
class NHourLapse : public NListModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Hour; }
    bool TimeInRange(platform::DateTime date) const override;
};

// A yearly span of days between two dates (their years are not compared), which may run over the new year.
// The day of the year wraps at 365.
class NDateLapse : public NModifierLapse {
public:
    std::string fromDate;
    std::string toDate;

    NDateLapseFlags Type() const override { return NDateLapseFlags::Date; }
    bool TimeInRange(platform::DateTime date) const override;
    void Read(const platform::AssetReader& reader) override;

    const std::string& FromDate() const { return fromDate; }
    const std::string& ToDate() const { return toDate; }
    void SetLapse(std::string from, std::string to);

    // The months from the first date's month to the last's.
    std::vector<int32_t> GetFullMonthLapse() const;
    // The admitted days of a month of `daysInMonth` days: from the first date's day in its month, up to the
    // last date's day in its month, every day otherwise.
    std::vector<int32_t> GetFullDayLapse(int32_t month, int32_t daysInMonth) const;
    // The month and day of the first and the last date (0 when the date does not read).
    void GetFirstUpcomingDate(int32_t& month, int32_t& day) const;
    void GetLastUpcomingDate(int32_t& month, int32_t& day) const;

private:
    // Both dates, or false (logged once) when either does not read.
    bool Dates(platform::DateTime& from, platform::DateTime& to) const;
    mutable bool _faultLogged = false;
};

// Shows for `showDays` days after waiting `waitDays`, counted in whole days from the first representable date.
class NDaysEventLapse : public NModifierLapse {
public:
    int32_t waitDays = 1;
    int32_t showDays = 1;

    NDateLapseFlags Type() const override { return NDateLapseFlags::Event; }
    bool TimeInRange(platform::DateTime date) const override;
    void Read(const platform::AssetReader& reader) override;

    int32_t WaitDays() const { return waitDays; }
    int32_t ShowDays() const { return showDays; }
};

}  // namespace Brackenfold::NarrativeEngine
