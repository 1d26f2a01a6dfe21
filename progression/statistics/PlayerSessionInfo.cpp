/*
 * Counts sessions and play days in stored preferences, measuring days from the last stored login.
 * A login update runs when the singleton is created and on each return from lost focus, and in
 * between a coroutine looks for a new calendar day. Whichever finds one stamps a new login, so the
 * same gap is not counted twice.
 */
#include "progression/statistics/PlayerSessionInfo.h"

#include <string>
#include <utility>

#include "core/time/DateEvents.h"
#include "core/time/NTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"
#include "platform/system/TimeSpan.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::TimeManager::DateEvents;
using Brackenfold::TimeManager::NTimeManager;

namespace {
constexpr const char* kLoginFormat = "yyyy-MM-dd HH:mm:ss.fffffff";
}

int32_t PlayerSessionInfo::CurrentDay() { return platform::Preferences::GetInt(DayKey, 1); }

void PlayerSessionInfo::SetCurrentDay(int32_t value) {
    platform::Preferences::SetInt(DayKey, value);
    // Stored first, because listeners may read CurrentDay() instead of the argument, as
    // QuestsController does.
    DayChanged.Raise(value);
}

int32_t PlayerSessionInfo::CurrentSession() { return platform::Preferences::GetInt(SessionKey, 0); }

void PlayerSessionInfo::SetCurrentSession(int32_t value) { platform::Preferences::SetInt(SessionKey, value); }

platform::DateTime PlayerSessionInfo::LastLogin() {
    // Counting a missing login as now makes the gap 0, so a first run stays on day 1.
    if (!platform::Preferences::HasKey(LastLoginKey)) return NTimeManager::CurrentTime();
    const std::string text = platform::Preferences::GetString(LastLoginKey, "");
    if (auto parsed = platform::DateTime::TryParse(text, platform::CultureInfo::Invariant())) return *parsed;
    platform::Log::Error("[PlayerSessionInfo] The last login \"" + text + "\" is not a date; counting it as now.");
    return NTimeManager::CurrentTime();
}

void PlayerSessionInfo::SetLastLogin(const platform::DateTime& value) {
    // Written and parsed with the invariant culture, so the text still reads after the device's
    // language changes.
    platform::Preferences::SetString(LastLoginKey, value.ToString(kLoginFormat, platform::CultureInfo::Invariant()));
}

int64_t PlayerSessionInfo::DaysSinceLastLogin() {
    // Dates are compared, not times: 23:30 to 00:10 the next day is 1, and 00:01 to 21:00 on one
    // day is 0. A clock set back gives a negative gap, which the callers' "> 0" tests pass over.
    const platform::TimeSpan gap = NTimeManager::Today() - LastLogin().Date();
    return static_cast<int64_t>(gap.TotalDays());  // whole days, toward zero
}

void PlayerSessionInfo::UpdateLogin() {
    // The first login's date, for reports that count days from it ("DaysAfterFirstLogin").
    if (DateEvents::GetDate(FirstLoginKey) == platform::DateTime::MinValue()) DateEvents::UpdateDatePair(FirstLoginKey, NTimeManager::CurrentTime());
    SetCurrentSession(CurrentSession() + 1);
    // Has to come before the stamp below, which brings the gap to 0.
    if (DaysSinceLastLogin() > 0) SetCurrentDay(CurrentDay() + 1);
    SetLastLogin(NTimeManager::CurrentTime());
}

void PlayerSessionInfo::InitializeSingleton() {
    SetAsPersistentSingleton();
    UpdateLogin();
    StartCoroutine(DayCheck());
    _initialized = true;
}

// Only a return after losing focus is a new session: the focus the application gains as it starts belongs
// to the session already counted.
void PlayerSessionInfo::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        _focusLost = true;
        return;
    }
    // Reading the flag clears it, so one loss of focus counts at most one session.
    if (_initialized && std::exchange(_focusLost, false)) UpdateLogin();
}

platform::Routine PlayerSessionInfo::DayCheck() {
    for (;;) {
        co_await platform::WaitForSeconds{DayCheckSeconds};
        if (DaysSinceLastLogin() > 0) {
            SetCurrentDay(CurrentDay() + 1);
            // Without this stamp the next check would find the same gap and add another day.
            SetLastLogin(NTimeManager::CurrentTime());
        }
    }
}

NH_REGISTER_COMPONENT(PlayerSessionInfo);

}  // namespace Fennmoor::Nookhaven
