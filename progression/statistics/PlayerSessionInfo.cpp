#include "progression/statistics/PlayerSessionInfo.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"

namespace Fennmoor::Nookhaven {

int32_t PlayerSessionInfo::CurrentDay() { return platform::Preferences::GetInt(DayKey, 1); }

void PlayerSessionInfo::SetCurrentDay(int32_t value) {
    platform::Preferences::SetInt(DayKey, value);
    DayChanged.Raise(value);
}

int32_t PlayerSessionInfo::CurrentSession() { return platform::Preferences::GetInt(SessionKey, 0); }

void PlayerSessionInfo::SetCurrentSession(int32_t value) { platform::Preferences::SetInt(SessionKey, value); }

NH_REGISTER_COMPONENT(PlayerSessionInfo);

}  // namespace Fennmoor::Nookhaven
