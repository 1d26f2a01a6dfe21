#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Port.h"

namespace Fennmoor::Nookhaven {

// What the economy and the hotel ask of the progression subsystem: whether a tutorial is running, the
// player's play-day and session counters, and reports of statistics. The progression's install fills it;
// until then no tutorial runs, the counters read their first values (day 1, session 0) and reports go
// nowhere.
class ProgressionServices {
public:
    struct Functions {
        bool (*isAnyTutorialRunning)();
        int32_t (*currentDay)();
        int32_t (*currentSession)();
        void (*reportStatistic)(const std::string& name, double amount);
        double (*reportPersistentStatistic)(const std::string& name, double amount);
        bool operator==(const Functions&) const = default;
    };
    static void Install(Functions functions) { _installed.Fill(functions); }
    static const Functions& Installed() { return _installed.Filler(); }

    static bool IsAnyTutorialRunning() {
        auto* f = _installed.Use();
        return f && f->isAnyTutorialRunning && f->isAnyTutorialRunning();
    }
    static int32_t CurrentDay() {
        auto* f = _installed.Use();
        return f && f->currentDay ? f->currentDay() : 1;
    }
    static int32_t CurrentSession() {
        auto* f = _installed.Use();
        return f && f->currentSession ? f->currentSession() : 0;
    }
    // Adds the amount to the named statistic of this session.
    static void ReportStatistic(const std::string& name, double amount) {
        if (auto* f = _installed.Use(); f && f->reportStatistic) f->reportStatistic(name, amount);
    }
    // Adds the amount, as a whole number, to the named saved statistic; returns the new total (the amount
    // unchanged when nothing stores it).
    static double ReportPersistentStatistic(const std::string& name, double amount) {
        auto* f = _installed.Use();
        return f && f->reportPersistentStatistic ? f->reportPersistentStatistic(name, amount) : amount;
    }

private:
    static inline platform::Port<Functions> _installed{"ProgressionServices", "progression",
                                                       "no tutorial runs, the counters read day 1 and session 0 and "
                                                       "statistics go nowhere"};
};

}  // namespace Fennmoor::Nookhaven
