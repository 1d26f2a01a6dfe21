#pragma once
#include <string>
#include <string_view>

#include "platform/system/TimeSpan.h"

// Number and time texts the screens show to the player.
class Extensions {
public:
    // The span in its two largest units: days and hours, hours and minutes, or minutes and seconds, each
    // number at least two digits and followed by its unit word ("{0:00}{1}:{2:00}{3}"). The fraction of a
    // second is dropped; a negative span shows its negative components ("00min:-05sec").
    static std::string DisplayTime(platform::TimeSpan timeSpan, std::string_view days, std::string_view hours,
                                   std::string_view minutes, std::string_view seconds);
    // DisplayTime with the unit words "d", "hr", "min" and "sec": 01d:05hr, 02hr:00min, 00min:59sec.
    static std::string DisplayTimeStandard(platform::TimeSpan timeSpan);
};
