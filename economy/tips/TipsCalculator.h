#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"

namespace Fennmoor::Nookhaven {

class TipsCounter;
class ZoneData;

// The inn's tips income: every owned skin of the owned, dressed furniture of its zones adds its tips per
// minute. Once at start and then every period of real time it pays the income since the last tick (the
// time the app was closed included, read from the device's UTC clock) into each of its counters, the
// whole amount to each, rounded half to even per tick. The time of the last tick is saved in a date-time
// variable; a clock set back pays nothing for that tick and the saved time moves to the new present.
//
// Scene data: {"type": "TipsCalculator", "_lastTimeUpdatedVar": GUID text, "_zones": [zone paths],
// "_updateRate": 60, "_counters": [counter object paths]}.
class TipsCalculator : public platform::Behaviour {
public:
    // The tips per minute now, unrounded.
    double GetTipsPerMinute();
    // The saved time of the last tick; the present when the variable is not defined.
    platform::DateTime LastTimeUpdated();
    // Minutes since the last tick: 0 before the first tick ever, negative after the clock was set back.
    double GetMinutesSinceLastUpdate();
    // The accrual routine, started once at the calculator's start.
    platform::Routine TipsPerMinute();
    // One accrual: the income since the last tick into every counter, and the time saved.
    void Tick();

    const std::vector<platform::Ref<TipsCounter>>& Counters() const { return _counters; }
    float UpdateRate() const { return _updateRate; }

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;

private:
    bool HasTimeVariable();

    std::string _lastTimeUpdatedVar;
    std::vector<ZoneData*> _zones;
    float _updateRate = 60;
    std::vector<platform::Ref<TipsCounter>> _counters;
};

}  // namespace Fennmoor::Nookhaven
