#pragma once
#include <cstdint>
#include <string>

namespace Fennmoor::Nookhaven {

// What the economy and the hotel ask of the progression subsystem: whether a tutorial is running, the
// player's play-day and session counters, and reports of statistics. Progression installs its answers
// when it is linked; until then no tutorial runs, the counters read their first values (day 1, session
// 0) and reports go nowhere.
class ProgressionServices {
public:
    struct Functions {
        bool (*isAnyTutorialRunning)();
        int32_t (*currentDay)();
        int32_t (*currentSession)();
        void (*reportStatistic)(const std::string& name, double amount);
        double (*reportPersistentStatistic)(const std::string& name, double amount);
    };
    static void Install(Functions functions) { _installed = functions; }
    static const Functions& Installed() { return _installed; }

    static bool IsAnyTutorialRunning() { return _installed.isAnyTutorialRunning && _installed.isAnyTutorialRunning(); }
    static int32_t CurrentDay() { return _installed.currentDay ? _installed.currentDay() : 1; }
    static int32_t CurrentSession() { return _installed.currentSession ? _installed.currentSession() : 0; }
    // Adds the amount to the named statistic of this session.
    static void ReportStatistic(const std::string& name, double amount) {
        if (_installed.reportStatistic) _installed.reportStatistic(name, amount);
    }
    // Adds the amount, as a whole number, to the named saved statistic; returns the new total (the amount
    // unchanged when nothing stores it).
    static double ReportPersistentStatistic(const std::string& name, double amount) {
        return _installed.reportPersistentStatistic ? _installed.reportPersistentStatistic(name, amount) : amount;
    }

private:
    static inline Functions _installed{nullptr, nullptr, nullptr, nullptr, nullptr};
};

}  // namespace Fennmoor::Nookhaven
