#include "shell/startup/CrossPromoDates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/time/NTimeManager.h"
#include "platform/engine/Preferences.h"
#include "platform/system/DeviceClock.h"

namespace Brackenfold::VuvodFramework {

bool CrossPromoDates::IsAvailable() const {
    if (showDaysAfterFirstLaunch.empty()) return true;
    const std::string text = platform::Preferences::GetString("FirstSessionDate", platform::DateTime::MinValue().ToString());
    platform::DateTime first = platform::DateTime::TryParse(text).value_or(platform::DateTime::MinValue());
    // A text marked as universal time reads as local time, as the general parser gives it.
    if (!text.empty() && text.back() == 'Z') first = first + (platform::DeviceClock::Now() - platform::DeviceClock::UtcNow());
    const int days = (TimeManager::NTimeManager::CurrentTime() - first).Days();
    return std::find(showDaysAfterFirstLaunch.begin(), showDaysAfterFirstLaunch.end(), days) != showDaysAfterFirstLaunch.end();
}

void CrossPromoDates::Read(const nlohmann::json& data) {
    showDaysAfterFirstLaunch.clear();
    if (auto it = data.find("showDaysAfterFirstLaunch"); it != data.end() && it->is_array())
        for (const auto& d : *it)
            if (d.is_number_integer()) showDaysAfterFirstLaunch.push_back(d.get<int>());
}

NH_REGISTER_ASSET_AS(CrossPromoDates, "CrossPromoDates");

}  // namespace Brackenfold::VuvodFramework
