#pragma once
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace Brackenfold::NarrativeEngine {

// A span of dates, both ends included. Its text form, "start: <date>, end: <date>", writes each date in the
// save's general date-time form, so it reads back in any locale.
class NDateRange {
public:
    platform::DateTime startDate;
    platform::DateTime endDate;

    NDateRange() = default;
    NDateRange(platform::DateTime start, platform::DateTime end) : startDate(start), endDate(end) {}

    // From the smallest to the largest representable date: any date is inside.
    static NDateRange Default() { return NDateRange(platform::DateTime::MinValue(), platform::DateTime::MaxValue()); }

    platform::DateTime StartDate() const { return startDate; }
    platform::DateTime EndDate() const { return endDate; }

    std::string ToString() const;
    // The range of a text in the form above (found anywhere in the text). A text without that form reads as
    // the default range; so does one whose dates do not read, which is logged.
    static NDateRange FromString(std::string_view text);

    bool operator==(const NDateRange&) const = default;
};

}  // namespace Brackenfold::NarrativeEngine
