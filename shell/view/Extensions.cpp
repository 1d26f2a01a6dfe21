#include "shell/view/Extensions.h"

#include "platform/system/Format.h"

std::string Extensions::DisplayTime(platform::TimeSpan timeSpan, std::string_view days, std::string_view hours,
                                    std::string_view minutes, std::string_view seconds) {
    constexpr std::string_view pattern = "{0:00}{1}:{2:00}{3}";
    if (timeSpan.Days() >= 1) return platform::Format(pattern, timeSpan.Days(), days, timeSpan.Hours(), hours);
    if (timeSpan.Hours() >= 1) return platform::Format(pattern, timeSpan.Hours(), hours, timeSpan.Minutes(), minutes);
    return platform::Format(pattern, timeSpan.Minutes(), minutes, timeSpan.Seconds(), seconds);
}

std::string Extensions::DisplayTimeStandard(platform::TimeSpan timeSpan) {
    return DisplayTime(timeSpan, "d", "hr", "min", "sec");
}
