#pragma once
#include <cstdint>

#include "core/patterns/SceneSingleton.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

// The player's session and play-day counters, kept in stored preferences; analytics events carry them
// as "UserSession" and "UserDay". A persistent scene singleton. Its least form: the counters themselves.
// The login update and the day check that move them join it with the statistics.
class PlayerSessionInfo : public Framework::Utilities::Patterns::SceneSingleton<PlayerSessionInfo> {
public:
    static constexpr const char* LastLoginKey = "UserLastLogin";
    static constexpr const char* DayKey = "UserCurrentDay";
    static constexpr const char* SessionKey = "UserCurrentSession";

    // Raised with the new play day after it is stored.
    static inline platform::Event<int32_t> DayChanged;

    // The play-day counter, 1 until first stored.
    static int32_t CurrentDay();
    // Stores the value, then raises DayChanged with it.
    static void SetCurrentDay(int32_t value);
    // The session counter, 0 until first stored.
    static int32_t CurrentSession();
    static void SetCurrentSession(int32_t value);

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }
};

}  // namespace Fennmoor::Nookhaven
