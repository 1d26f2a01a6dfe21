#pragma once
#include <string>
#include <string_view>

#include "platform/system/TimeSpan.h"

namespace Brackenfold::TimeManager {

// The span in its two largest units: days and hours, hours and minutes, or minutes and seconds, each
// number at least two digits and followed by its unit word ("{0:00}{1}:{2:00}{3}"). The fraction of a
// second is dropped; a negative span shows its negative components ("00min:-05sec"). The text behind the
// shell's Extensions.DisplayTime, here so that the timers' own labels show it too.
std::string TimeSpanText(platform::TimeSpan span, std::string_view days, std::string_view hours, std::string_view minutes,
                         std::string_view seconds);
// With the unit words "d", "hr", "min" and "sec": 01d:05hr, 02hr:00min, 00min:59sec.
std::string TimeSpanTextStandard(platform::TimeSpan span);

}  // namespace Brackenfold::TimeManager
