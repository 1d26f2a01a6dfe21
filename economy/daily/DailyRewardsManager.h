#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/VariableByAddress.h"
#include "economy/rewards/RewardData.h"
#include "platform/engine/Asset.h"
#include "platform/render2d/Vector.h"
#include "platform/system/DateTime.h"

namespace Fennmoor::Nookhaven {

// One week of the daily-reward calendar.
struct RewardWeek {
    RewardData Day1, Day2, Day3, Day4, Day5, Day6, Day7;

    // A new list, Day1 to Day7.
    std::vector<RewardData> GetRewards() const;
    void Read(const platform::AssetReader& reader);
};

// The daily-reward calendar: each game-clock date on which the player claims pays the next reward of the
// calendar, in weeks of seven days. It counts claimed days, not calendar days: a skipped day loses
// nothing and restarts nothing. Once the authored weeks are used up, the default week repeats. The day
// number and the game-clock time of the last claim are saved; every query reads them and the clock anew.
//
// Content: {"type": "DailyRewardsManager", "_lastClaimedDateVar", "_lastClaimedDayVar" (GUID texts, or
// "Collection:Variable", of a date-time and an integer variable), "_weeks": [week, ...], "_defaultWeek":
// week}, a week being {"Day1": reward, ..., "Day7": reward}.
class DailyRewardsManager : public platform::Asset {
public:
    static constexpr int DaysPerWeek = 7;

    // ---- saved state ----
    // DateTime::MinValue() (logged) when the variable is not defined.
    platform::DateTime LastClaimedDate() const;
    void SetLastClaimedDate(platform::DateTime value);
    // 0 (logged) when the variable is not defined.
    int LastClaimedDay() const;
    void SetLastClaimedDay(int value);

    // ---- the calendar ----
    // The day a claim now would pay: the last claimed day, plus one once the game clock's date is past
    // the date of the last claim (however many days have passed). A negative saved day counts as 0
    // (logged).
    int GetCurrentDay() const;
    int GetCurrentWeek() const;
    int GetCurrentDayOfWeek() const;
    // The authored week of that number, else the default week.
    const RewardWeek& GetCurrentWeekRewards() const;
    RewardData GetTodayReward() const;
    // The last claim was made on the game clock's date.
    bool IsCurrentDayClaimed() const;
    // Pays today's reward from `origin` (multiplied) and records the day and the time. Whether a claim is
    // due is the caller's decision. Without its saved variables nothing is paid (logged): the claim could
    // not be recorded.
    void ClaimTodayReward(platform::Vector2 origin, int multiplier);
    // Always none.
    std::optional<std::vector<int>> GetCurrentWeekDays() const { return std::nullopt; }

    const std::vector<RewardWeek>& Weeks() const { return _weeks; }
    const RewardWeek& DefaultWeek() const { return _defaultWeek; }

    void Read(const platform::AssetReader& reader) override;

private:
    // Whole days from the date of the last claim to the game clock's date (negative when the clock is
    // behind it).
    int DaysSinceLastClaim() const;
    Brackenfold::VuvodFramework::VariableBase* Variable(const std::string& address, Brackenfold::VuvodFramework::VariableByAddress& found,
                                                        const char* what) const;

    // The last date text read and its date: the reminder asks every frame whether today is claimed.
    struct ReadDate {
        std::string text;
        int type = -1;
        platform::DateTime date;
        uint64_t values = 0, definitions = 0;  // the save's versions it was read at: while they hold, it holds
    };
    mutable std::optional<ReadDate> _lastDateRead;
    mutable Brackenfold::VuvodFramework::VariableByAddress _dateVariable, _dayVariable;

    std::string _lastClaimedDateVar;
    std::string _lastClaimedDayVar;
    std::vector<RewardWeek> _weeks;
    RewardWeek _defaultWeek;
};

}  // namespace Fennmoor::Nookhaven
