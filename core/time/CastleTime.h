#pragma once
#include "platform/system/DateTime.h"

namespace Brackenfold::TimeManager {

// The game clock's only source: the device's local date and time, read at each call.
class CastleTime {
public:
    static platform::DateTime Now() { return platform::DateTime::Now(); }
};

}  // namespace Brackenfold::TimeManager
