/*
 * Turns time spans into short localized text and measures dates against NTimeManager's clock. Unit
 * names, separators and number patterns come from Text, which asks the lookup installed through
 * SetTextLookup and otherwise falls back on the table in BuiltInText. The lookup is shared by the
 * whole process, so a change affects the texts of every later caller.
 */
#include "core/time/TimerUtils.h"

#include <array>
#include <utility>

#include "core/time/NTimeManager.h"
#include "platform/engine/Port.h"
#include "platform/system/NumberFormat.h"

namespace Brackenfold::TimeManager {
namespace {

std::string BuiltInText(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> texts{{
        {"General_TimerPrefix", ""},
        {"General_ShortDays", "d"},
        {"General_ShortHours", "h"},
        {"General_ShortMinutes", "m"},
        {"General_ShortSeconds", "s"},
        {"General_Separator", " "},
        {"General_SeparatorJapan", " "},
        {"General_SeparatorBlank", ""},
    }};
    for (const auto& [k, text] : texts)
        if (k == key) return std::string(text);
    return "[" + std::string(key) + "]";
}

// The shell's install fills it with the localized texts.
platform::Port<TimerUtils::TextLookup>& Lookup() {
    // A function-local static is built on first use, so the port is ready even when SetTextLookup
    // runs during static initialization of another source file.
    static platform::Port<TimerUtils::TextLookup> lookup{"TimerUtils", "shell", "the clock's own texts are shown"};
    return lookup;
}

}  // namespace

void TimerUtils::SetTextLookup(TextLookup lookup) { Lookup().Fill(std::move(lookup)); }

std::string TimerUtils::Text(std::string_view key) {
    if (auto* lookup = Lookup().Use())
        if (auto text = (*lookup)(key)) return *text;
    return BuiltInText(key);
}

std::string TimerUtils::GetRaminingTimeForSpan(platform::TimeSpan spanLeft, std::string_view format) {
    if (spanLeft.Ticks() < platform::TimeSpan::TicksPerSecond) return {};  // negative or under a second
    // The format is a text key, not a pattern. An empty one skips Text, because the built-in table
    // would answer "[]" and that would be taken for a pattern.
    const std::string pattern = format.empty() ? std::string() : Text(format);
    auto number = [&pattern](int value) {
        return pattern.empty() ? platform::ToString(value) : platform::ToString(value, pattern);
    };
    std::string text = Text("General_TimerPrefix");
    // The two largest units are kept and the rest is cut off, not rounded: 1 day 3:20 gives "1d
    // 3h". This branch has its own separator key and a closing text after the hours.
    if (spanLeft.Ticks() >= platform::TimeSpan::TicksPerDay)
        return text + number(spanLeft.Days()) + Text("General_ShortDays") + Text("General_SeparatorJapan") +
               number(spanLeft.Hours()) + Text("General_ShortHours") + Text("General_SeparatorBlank");
    if (spanLeft.Ticks() >= platform::TimeSpan::TicksPerHour)
        return text + number(spanLeft.Hours()) + Text("General_ShortHours") + Text("General_Separator") +
               number(spanLeft.Minutes()) + Text("General_ShortMinutes");
    // Spans from 1 s up to just under an hour end here, so the minutes can be 0: one second reads
    // "0m 1s".
    return text + number(spanLeft.Minutes()) + Text("General_ShortMinutes") + Text("General_Separator") +
           number(spanLeft.Seconds()) + Text("General_ShortSeconds");
}

bool TimerUtils::TimeHasPassed(platform::DateTime targetTime) { return targetTime <= NTimeManager::CurrentTime(); }

// The result is negative once targetTime has passed.
platform::TimeSpan TimerUtils::TimeUntil(platform::DateTime targetTime) { return targetTime - NTimeManager::CurrentTime(); }

// At 12:00, a window from 11:00 to 15:00 gives 1 h / 4 h * 100 = 25. A time before startDate gives
// a negative share, and one after endDate gives more than 100.
double TimerUtils::GetPercentageRemainingTime(platform::DateTime startDate, platform::DateTime endDate) {
    const double elapsed = (NTimeManager::CurrentTime() - startDate).TotalMilliseconds();
    const double window = (endDate - startDate).TotalMilliseconds();
    return elapsed / window * 100.0;
}

}  // namespace Brackenfold::TimeManager
