#include "shell/startup/CrossPromoDates.h"

#include <algorithm>
#include <optional>

#include "core/time/NTimeManager.h"
#include "platform/engine/AssetReader.h"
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

void CrossPromoDates::Read(const platform::AssetReader& r) {
    // Days that are not numbers are left out.
    std::vector<std::optional<int>> days;
    r.Read("showDaysAfterFirstLaunch", days);
    showDaysAfterFirstLaunch.clear();
    for (const auto& d : days)
        if (d) showDaysAfterFirstLaunch.push_back(*d);
}

NH_REGISTER_ASSET_AS(CrossPromoDates, "CrossPromoDates");

}  // namespace Brackenfold::VuvodFramework
