#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Brackenfold::TimeManager {

// Remaining-time helpers over the game clock.
class TimerUtils {
public:
    // A localized text by key. Until the localization core is installed here, a built-in English table of
    // the time keys answers, and any other key reads as the key in square brackets.
    using TextLookup = std::function<std::string(std::string_view key)>;
    static void SetTextLookup(TextLookup lookup);  // an empty lookup restores the built-in table
    static std::string Text(std::string_view key);

    // The remaining time as localized text: days and hours, hours and minutes, or minutes and seconds. Each
    // number follows the numeric pattern that the localized text of the key `format` gives (plain decimal
    // for an empty `format`). Empty for a negative span or one under a second.
    static std::string GetRaminingTimeForSpan(platform::TimeSpan spanLeft, std::string_view format);
    // `targetTime` is at or before the game clock's current time.
    static bool TimeHasPassed(platform::DateTime targetTime);
    static platform::TimeSpan TimeUntil(platform::DateTime targetTime);
    // The elapsed share of the window in percent, not clamped.
    static double GetPercentageRemainingTime(platform::DateTime startDate, platform::DateTime endDate);
};

}  // namespace Brackenfold::TimeManager
