/*
 * Turns the two authored ends of an event into a concrete window and answers range and time
 * questions from it. The accessors go through CalculateDates, which resolves both ends against one
 * reading of the game clock and keeps the result behind a flag. Loading or editing an end clears
 * that flag, so the next question resolves the window again.
 */
#include "economy/shop/DatedEvent.h"

#include <algorithm>

#include "core/time/NTimeManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

using Brackenfold::TimeManager::NTimeManager;

NH_REGISTER_ASSET(DatedEvent);

platform::DateTime SerializableDate::GetDate(platform::DateTime baseDate) const {
    const int month = UseSpecificMonth ? std::clamp(Month, 1, 12) : baseDate.Month();
    const int year = UseSpecificYear ? std::clamp(Year, 1, 9999) : baseDate.Year();
    // The day comes last because its upper limit depends on the clamped month and year: day 31
    // against a base date in April becomes the 30th.
    const int day = std::clamp(Day, 1, platform::DateTime::DaysInMonth(year, month));
    return platform::DateTime(year, month, day, std::clamp(Hour, 0, 23), std::clamp(Minute, 0, 59), 0);
}

void SerializableDate::Read(const platform::AssetReader& r) {
    r.Read("Day", Day);
    r.Read("Month", Month);
    r.Read("Year", Year);
    r.Read("Hour", Hour);
    r.Read("Minute", Minute);
    r.Read("UseSpecificYear", UseSpecificYear);
    r.Read("UseSpecificMonth", UseSpecificMonth);
}

void DatedEvent::CalculateDates() {
    // Repeated calls cost nothing and cannot shift the window; only InvalidateDates opens the way
    // to a new resolution.
    if (_areDatesCalculated) return;
    const platform::DateTime now = NTimeManager::CurrentTime();
    platform::DateTime start = _startingDate.GetDate(now);
    platform::DateTime end = _endingDate.GetDate(now);
    // A window over the year's end: now lies either in its part after new year (the start was last
    // year), or before the window or in its part before new year (the end is next year). A 29 February
    // moved by a year becomes 28 February.
    if (start > end) {
        // For 20 December to 5 January, a clock on 2 January 2027 gives a start in December 2026,
        // while 1 June 2026 gives an end in January 2027. Equality counts as inside, so the very
        // last moment still belongs to the old window.
        if (now <= end) start = start.AddYears(-1);
        else end = end.AddYears(1);
    }
    _calculatedStartingDate = start;
    _calculatedEndingDate = end;
    _areDatesCalculated = true;
}

platform::DateTime DatedEvent::StartingDate() {
    CalculateDates();
    return _calculatedStartingDate;
}

platform::DateTime DatedEvent::EndingDate() {
    CalculateDates();
    return _calculatedEndingDate;
}

bool DatedEvent::IsDateInRange(platform::DateTime date) {
    CalculateDates();
    return _calculatedStartingDate <= date && date <= _calculatedEndingDate;
}

bool DatedEvent::IsEventActive() {
    const platform::DateTime now = NTimeManager::CurrentTime();
    // This call also resolves the window, so the trace below can read the stored dates directly.
    const bool active = IsDateInRange(now);
    if (active) {
        platform::Log::Error("Event Available");
    } else {
        const auto& culture = platform::CultureInfo::Invariant();
        platform::Log::Error("Event Unavailable " + now.ToString("yyyy-MM-dd", culture) + " " +
                             _calculatedStartingDate.ToString("yyyy-MM-dd", culture) + " " +
                             _calculatedEndingDate.ToString("yyyy-MM-dd", culture));
    }
    return active;
}

platform::TimeSpan DatedEvent::GetEventDuration() {
    CalculateDates();
    return _calculatedEndingDate - _calculatedStartingDate;
}

platform::TimeSpan DatedEvent::GetRemainingTime() {
    CalculateDates();
    // The end is fixed once resolved but the clock is read on each call, so the result shrinks
    // from call to call.
    return _calculatedEndingDate - NTimeManager::CurrentTime();
}

void DatedEvent::SetStartingSettings(const SerializableDate& value) {
    _startingDate = value;
    InvalidateDates();
}

void DatedEvent::SetEndingSettings(const SerializableDate& value) {
    _endingDate = value;
    InvalidateDates();
}

void DatedEvent::Read(const platform::AssetReader& r) {
    r.ReadRecord("_startingDate", [this](const platform::AssetReader& d) { _startingDate.Read(d); });
    r.ReadRecord("_endingDate", [this](const platform::AssetReader& d) { _endingDate.Read(d); });
    // An asset read again after use would otherwise keep answering with the window of its old
    // ends.
    InvalidateDates();
}

}  // namespace Fennmoor::Nookhaven
