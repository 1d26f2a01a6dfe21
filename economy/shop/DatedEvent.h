#pragma once
#include "platform/engine/Asset.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace platform {
class AssetReader;
}

namespace Fennmoor::Nookhaven {

// One end of a dated window as authored: a day and a time of day, and optionally a month and a year.
// Without a specific month or year those of the base date are taken; seconds are always 0.
//
// Content: {"Day", "Month", "Year", "Hour", "Minute", "UseSpecificYear", "UseSpecificMonth"}.
struct SerializableDate {
    int Day = 1;
    int Month = 1;
    int Year = 1;
    int Hour = 0;
    int Minute = 0;
    bool UseSpecificYear = false;
    bool UseSpecificMonth = false;

    // The date this record names in the month and year of `baseDate` (or its own): every field is
    // clamped into its range, the day to the length of that month in that year.
    platform::DateTime GetDate(platform::DateTime baseDate) const;
    void Read(const platform::AssetReader& reader);
};

// A window of dates that comes back every year (20 December to 5 January), or a fixed one when a year
// is given. It is resolved against the game clock the first time it is used and then kept for the run:
// a window that has ended is not moved on to next year until the app starts again or the dates are
// invalidated. A start later in the year than the end wraps over the year's end.
//
// Content: {"type": "DatedEvent", "_startingDate": {...}, "_endingDate": {...}}.
class DatedEvent : public platform::Asset {
public:
    // The resolved window (resolved first when needed).
    platform::DateTime StartingDate();
    platform::DateTime EndingDate();
    // Both ends inclusive.
    bool IsDateInRange(platform::DateTime date);
    // Whether now is in range; traces the answer at error level.
    bool IsEventActive();
    platform::TimeSpan GetEventDuration();
    // End minus now: negative once the window has ended.
    platform::TimeSpan GetRemainingTime();
    // Forgets the resolved window; the next use resolves it again against the game clock.
    void InvalidateDates() { _areDatesCalculated = false; }

    const SerializableDate& StartingSettings() const { return _startingDate; }
    const SerializableDate& EndingSettings() const { return _endingDate; }
    // Editing an end forgets the resolved window.
    void SetStartingSettings(const SerializableDate& value);
    void SetEndingSettings(const SerializableDate& value);

    void Read(const platform::AssetReader& reader) override;

private:
    void CalculateDates();

    SerializableDate _startingDate;
    SerializableDate _endingDate;
    bool _areDatesCalculated = false;
    platform::DateTime _calculatedStartingDate;
    platform::DateTime _calculatedEndingDate;
};

}  // namespace Fennmoor::Nookhaven
