#include "core/time/TimeConfiguration.h"

#include "platform/system/Convert.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::TimeManager {
namespace {

using platform::Color;
using platform::Json;

Color ReadColor(const Json& item, std::string_view key, Color fallback) {
    const Json* c = platform::FindMember(item, key);
    if (!c || !c->is_object()) return fallback;
    return Color(platform::Read<float>(*c, "r", fallback.r), platform::Read<float>(*c, "g", fallback.g),
                 platform::Read<float>(*c, "b", fallback.b), platform::Read<float>(*c, "a", fallback.a));
}

}  // namespace

NH_REGISTER_ASSET(TimeConfiguration);

std::shared_ptr<TimeManagementUI> TimeManagementUIDictionary::Find(eDayPeriods period) const {
    for (const Entry& e : _entries)
        if (e.first == period) return e.second;
    return nullptr;
}

void TimeManagementUIDictionary::Set(eDayPeriods period, TimeManagementUI entry) {
    if (auto held = Find(period)) *held = entry;
    else _entries.emplace_back(period, std::make_shared<TimeManagementUI>(entry));
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    auto entry = colorByPeriod.Find(period);
    return entry ? entry->blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    if (index < 0 || index > dayDuration) return eDayPeriods::none;
    int start = 0;
    for (const auto& [period, entry] : colorByPeriod.Entries()) {
        const int blocks = entry->blocksOnDay > 0 ? entry->blocksOnDay : 0;
        if (index >= start && index < start + blocks) return period;
        start += blocks;
    }
    return eDayPeriods::none;
}

std::vector<std::shared_ptr<TimeManagementUI>> TimeConfiguration::GetArrangedTimeDay() {
    std::vector<std::shared_ptr<TimeManagementUI>> day;
    int total = 0;
    for (const auto& [period, entry] : colorByPeriod.Entries()) {
        entry->ownerPeriod = period;
        for (int i = 0; i < entry->blocksOnDay; ++i) day.push_back(entry);
        total += entry->blocksOnDay;
    }
    for (int i = total; i < dayDuration; ++i) {
        auto pad = std::make_shared<TimeManagementUI>();
        pad->textColor = Color(0.5f, 0.5f, 0.5f, 1);
        day.push_back(std::move(pad));
    }
    return day;
}

int TimeConfiguration::GetCurrentTimePeriod(platform::DateTime referenceTime) const {
    if (hourDurationInMinutes == 0 || dayDuration == 0) {
        platform::Log::Error("[TimeConfiguration] The day configuration has no block length or no blocks; every date is block 0.");
        return 0;
    }
    const double minutes = (referenceTime - platform::DateTime(2000, 1, 1)).TotalMinutes();
    const int32_t m = platform::ToInt32(minutes / hourDurationInMinutes);
    return m % dayDuration;
}

void TimeConfiguration::Read(const nlohmann::json& data) {
    minuteDuration = platform::Read<int>(data, "minuteDuration", minuteDuration);
    hourDurationInMinutes = platform::Read<int>(data, "hourDurationInMinutes", hourDurationInMinutes);
    dayDuration = platform::Read<int>(data, "dayDuration", dayDuration);
    if (const Json* names = platform::FindMember(data, "dayPeriodNames"); names && names->is_array()) {
        dayPeriodNames.clear();
        for (const Json& n : *names)
            if (n.is_string()) dayPeriodNames.push_back(n.get<std::string>());
    }
    colorByPeriod.Clear();
    const Json* periods = platform::FindMember(data, "colorByPeriod");
    if (!periods || !periods->is_object()) return;
    const Json* keys = platform::FindMember(*periods, "keys");
    const Json* values = platform::FindMember(*periods, "values");
    if (!keys || !keys->is_array() || !values || !values->is_array()) return;
    if (keys->size() != values->size())
        platform::Log::Error("[TimeConfiguration] \"" + ResourcePath() + "\" has " + std::to_string(keys->size()) +
                             " day periods but " + std::to_string(values->size()) + " entries; the unmatched ones were left out.");
    for (size_t i = 0; i < keys->size() && i < values->size(); ++i) {
        const Json& k = (*keys)[i];
        const Json& v = (*values)[i];
        if (!k.is_number_integer() || !v.is_object()) continue;
        TimeManagementUI entry;
        entry.periodColor = ReadColor(v, "periodColor", entry.periodColor);
        entry.textColor = ReadColor(v, "textColor", entry.textColor);
        entry.blocksOnDay = platform::Read<int>(v, "blocksOnDay", entry.blocksOnDay);
        entry.ownerPeriod = static_cast<eDayPeriods>(platform::Read<int>(v, "ownerPeriod", 0));
        colorByPeriod.Set(static_cast<eDayPeriods>(k.get<int>()), entry);
    }
}

}  // namespace Brackenfold::TimeManager
