/*
 * Works out which daily reward is due from two saved variables, the day number and the time of the
 * last claim, compared with the game clock. The queries build on one another: the days since the
 * last claim give the current day, which splits into a week and a day of the week, which pick the
 * reward. A claim pays that reward, then saves the day and after it the date, and this order must
 * be kept. The parsed date is cached because it is asked for very often.
 */
#include "economy/daily/DailyRewardsManager.h"

#include "core/save/SaveController.h"
#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "core/time/NTimeManager.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

using Brackenfold::TimeManager::NTimeManager;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;

NH_REGISTER_ASSET(DailyRewardsManager);

std::vector<RewardData> RewardWeek::GetRewards() const { return {Day1, Day2, Day3, Day4, Day5, Day6, Day7}; }

void RewardWeek::Read(const platform::AssetReader& r) {
    // Pairs index with key: entry 0 is filled from "Day1", entry 6 from "Day7". The order has to
    // match GetRewards(), which is indexed by day of the week.
    RewardData* days[] = {&Day1, &Day2, &Day3, &Day4, &Day5, &Day6, &Day7};
    for (int i = 0; i < DailyRewardsManager::DaysPerWeek; ++i)
        r.ReadRecord("Day" + std::to_string(i + 1), [day = days[i]](const platform::AssetReader& d) { day->Read(d); });
}

// Logs and returns null for an empty or unknown address; each caller then chooses its own
// fallback.
VariableBase* DailyRewardsManager::Variable(const std::string& address, Brackenfold::VuvodFramework::VariableByAddress& found,
                                            const char* what) const {
    VariableBase* v = address.empty() ? nullptr : found.Find(address);
    if (!v) platform::Log::Error("[DailyRewardsManager] The " + std::string(what) + " variable \"" + address + "\" is not defined.");
    return v;
}

platform::DateTime DailyRewardsManager::LastClaimedDate() const {
    using Brackenfold::VuvodFramework::SaveController;
    // Quick path: while neither the saved values nor the variable definitions have changed, even
    // the lookup is skipped.
    if (_lastDateRead && _lastDateRead->values == SaveController::ValuesVersion() && _lastDateRead->definitions == SaveController::DefinitionsVersion())
        return _lastDateRead->date;
    VariableBase* v = Variable(_lastClaimedDateVar, _dateVariable, "last claimed date");
    if (!v) return platform::DateTime::MinValue();
    // A date depends only on its text and the variable's type: the same text is not parsed again.
    const std::string& text = v->CurrentText();
    const int type = static_cast<int>(v->IdType());
    if (_lastDateRead && _lastDateRead->type == type && _lastDateRead->text == text) {
        // Something else in the save changed, but not this date. Taking over the new versions lets
        // the next call use the quick path again.
        _lastDateRead->values = SaveController::ValuesVersion();
        _lastDateRead->definitions = SaveController::DefinitionsVersion();
        return _lastDateRead->date;
    }
    try {
        const platform::DateTime date = v->GetValue<platform::DateTime>();
        _lastDateRead = ReadDate{text, type, date, SaveController::ValuesVersion(), SaveController::DefinitionsVersion()};
        return date;
    } catch (const std::exception& e) {
        // A failed read is not cached, so each further call tries again and logs again.
        platform::Log::Error(std::string("[DailyRewardsManager] The last claimed date does not read as a date: ") + e.what());
        return platform::DateTime::MinValue();
    }
}

void DailyRewardsManager::SetLastClaimedDate(platform::DateTime value) {
    if (VariableBase* v = Variable(_lastClaimedDateVar, _dateVariable, "last claimed date")) v->SetValue(value);
}

int DailyRewardsManager::LastClaimedDay() const {
    VariableBase* v = Variable(_lastClaimedDayVar, _dayVariable, "last claimed day");
    if (!v) return 0;
    try {
        return v->GetValue<int>();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[DailyRewardsManager] The last claimed day does not read as a number: ") + e.what());
        return 0;
    }
}

void DailyRewardsManager::SetLastClaimedDay(int value) {
    if (VariableBase* v = Variable(_lastClaimedDayVar, _dayVariable, "last claimed day")) v->SetValue(value);
}

// Compares dates, not elapsed hours: a claim at 23:50 is one day old at 00:10. A date that is
// missing or unreadable comes back as MinValue and so counts as long past.
int DailyRewardsManager::DaysSinceLastClaim() const {
    return (NTimeManager::Today() - LastClaimedDate().Date()).Days();
}

int DailyRewardsManager::GetCurrentDay() const {
    int day = LastClaimedDay();
    if (day < 0) {
        platform::Log::Error("[DailyRewardsManager] The last claimed day " + std::to_string(day) +
                             " is negative; the calendar counts from day 0.");
        // A negative day would give a negative remainder in GetCurrentDayOfWeek(), and
        // GetTodayReward() would index outside the week.
        day = 0;
    }
    // With day 9 saved three days ago this gives 10, not 12; once 10 has been claimed today it
    // stays 10.
    return DaysSinceLastClaim() > 0 ? day + 1 : day;
}

int DailyRewardsManager::GetCurrentWeek() const { return GetCurrentDay() / DaysPerWeek; }

// Counts from 0: day 10 is week 1, day of the week 3, which is that week's Day4.
int DailyRewardsManager::GetCurrentDayOfWeek() const { return GetCurrentDay() % DaysPerWeek; }

const RewardWeek& DailyRewardsManager::GetCurrentWeekRewards() const {
    const int week = GetCurrentWeek();
    // With two authored weeks, days 0 to 13 use them and day 14 onwards uses the default week.
    return week < static_cast<int>(_weeks.size()) ? _weeks[static_cast<size_t>(week)] : _defaultWeek;
}

RewardData DailyRewardsManager::GetTodayReward() const {
    return GetCurrentWeekRewards().GetRewards()[static_cast<size_t>(GetCurrentDayOfWeek())];
}

bool DailyRewardsManager::IsCurrentDayClaimed() const { return DaysSinceLastClaim() == 0; }

void DailyRewardsManager::ClaimTodayReward(platform::Vector2 origin, int multiplier) {
    // A claim that could not be recorded would be paid again and again.
    if (!Variable(_lastClaimedDayVar, _dayVariable, "last claimed day") || !Variable(_lastClaimedDateVar, _dateVariable, "last claimed date")) {
        platform::Log::Error("[DailyRewardsManager] Today's reward was not paid: the claim cannot be recorded.");
        return;
    }
    // Chosen before anything is saved, while the saved values still describe the previous claim.
    const RewardData reward = GetTodayReward();
    RewardsManager::Instance()->ClaimReward(reward, origin, true, multiplier);
    // The day is read while the old date is still saved: it is the day just paid.
    SetLastClaimedDay(GetCurrentDay());
    // Had this been saved first, the gap would already be 0 and a saved day 9 would be stored as 9
    // again instead of 10.
    SetLastClaimedDate(NTimeManager::CurrentTime());
}

// Only the addresses are read here; the variables themselves are looked up when first needed.
void DailyRewardsManager::Read(const platform::AssetReader& r) {
    r.Read("_lastClaimedDateVar", _lastClaimedDateVar);
    r.Read("_lastClaimedDayVar", _lastClaimedDayVar);
    r.ReadRecords("_weeks", _weeks);
    r.ReadRecord("_defaultWeek", [this](const platform::AssetReader& w) { _defaultWeek.Read(w); });
}

}  // namespace Fennmoor::Nookhaven
