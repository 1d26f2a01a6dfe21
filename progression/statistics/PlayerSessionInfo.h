#pragma once
#include <cstdint>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

// The player's session and play-day counters, kept in stored preferences; analytics events carry them
// as "UserSession" and "UserDay". A persistent scene singleton: when created it counts a session (the
// login update), then checks the play day every 60 seconds for as long as it lives; every return to the
// application after losing focus counts one more session (the focus gained at start-up does not). A gap of one or more calendar days between two logins (or two
// checks) moves the play day on by exactly one, raising DayChanged; the counter never goes back.
//
// Scene data: {"type": "PlayerSessionInfo"}.
class PlayerSessionInfo : public Framework::Utilities::Patterns::SceneSingleton<PlayerSessionInfo> {
public:
    static constexpr const char* LastLoginKey = "UserLastLogin";
    static constexpr const char* DayKey = "UserCurrentDay";
    static constexpr const char* SessionKey = "UserCurrentSession";
    // How often the running game checks for a new play day.
    static constexpr float DayCheckSeconds = 60;

    // Raised with the new play day after it is stored.
    static inline platform::Event<int32_t> DayChanged;

    // The play-day counter, 1 until first stored.
    static int32_t CurrentDay();
    // Stores the value, then raises DayChanged with it.
    static void SetCurrentDay(int32_t value);
    // The session counter, 0 until first stored.
    static int32_t CurrentSession();
    static void SetCurrentSession(int32_t value);
    // The game-clock time of the last login; the current time when none is stored or the stored text does
    // not read as a date (logged).
    static platform::DateTime LastLogin();
    // Stored as "yyyy-MM-dd HH:mm:ss.fffffff".
    static void SetLastLogin(const platform::DateTime& value);

    // The named date (DateEvents) of the first login, recorded by the first session that finds it unset.
    static constexpr const char* FirstLoginKey = "FirstLogin";
    // Counts a session, moves the play day on when the last login was on an earlier calendar day, and
    // stamps the login with the current time.
    static void UpdateLogin();

    bool IsInitialized() const { return _initialized; }
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void InitializeSingleton() override;

private:
    // Whole calendar days from the last login's date to the game clock's today.
    static int64_t DaysSinceLastLogin();
    platform::Routine DayCheck();

    bool _initialized = false;
    bool _focusLost = false;
};

}  // namespace Fennmoor::Nookhaven
