/*
 * Turns a date range into text and back, with PersistentTypeData writing and parsing each date.
 */
#include "narrative/dates/NDateRange.h"

#include "core/save/PersistentTypeData.h"
#include "platform/system/Log.h"
#include "platform/system/Regex.h"

namespace Brackenfold::NarrativeEngine {

using VuvodFramework::PersistentTypeData;

std::string NDateRange::ToString() const {
    return "start: " + PersistentTypeData::ToText(startDate) + ", end: " + PersistentTypeData::ToText(endDate);
}

NDateRange NDateRange::FromString(std::string_view text) {
    // Built once, at the first call. The labels and the separator must stay the same as those
    // ToString writes, or written ranges no longer match.
    static const platform::Regex pattern("start: (.*), end: (.*)");
    const platform::Regex::Match match = pattern.FirstMatch(text);
    if (!match.Success) return Default();
    const auto start = PersistentTypeData::Parse<platform::DateTime>(match.Groups[1].Value);
    const auto end = PersistentTypeData::Parse<platform::DateTime>(match.Groups[2].Value);
    // One unreadable date discards the other too, so a half-read range is not returned.
    if (!start || !end) {
        platform::Log::Error("[NDateRange] The dates of the range \"" + std::string(text) +
                             "\" do not read as dates; it reads as the range of all dates.");
        return Default();
    }
    return NDateRange(*start, *end);
}

}  // namespace Brackenfold::NarrativeEngine
