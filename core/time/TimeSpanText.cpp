/*
 * Picks the largest unit that reaches 1, trying days before hours, and prints it with the next
 * smaller one.
 */
#include "core/time/TimeSpanText.h"

#include "platform/system/Format.h"

namespace Brackenfold::TimeManager {

std::string TimeSpanText(platform::TimeSpan span, std::string_view days, std::string_view hours, std::string_view minutes,
                         std::string_view seconds) {
    constexpr std::string_view pattern = "{0:00}{1}:{2:00}{3}";
    // Smaller units are dropped, not rounded: 1 day, 5 hours and 59 minutes gives 01d:05hr with
    // the standard words.
    if (span.Days() >= 1) return platform::Format(pattern, span.Days(), days, span.Hours(), hours);
    if (span.Hours() >= 1) return platform::Format(pattern, span.Hours(), hours, span.Minutes(), minutes);
    return platform::Format(pattern, span.Minutes(), minutes, span.Seconds(), seconds);
}

std::string TimeSpanTextStandard(platform::TimeSpan span) { return TimeSpanText(span, "d", "hr", "min", "sec"); }

}  // namespace Brackenfold::TimeManager
