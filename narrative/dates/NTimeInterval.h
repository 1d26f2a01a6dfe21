#pragma once
#include <string>
#include <vector>

#include "core/time/TimeConfiguration.h"
#include "core/util/Ranges.h"
#include "platform/system/DateTime.h"

namespace Brackenfold::NarrativeEngine {

// One run of day blocks, both ends included, with the day periods its blocks fall in.
class NTimeIntervalElement {
public:
    ZQV_Framework::IntRange executionRange;
    std::vector<TimeManager::eDayPeriods> belongPeriods;

    NTimeIntervalElement() = default;
    // The periods are looked up in the game clock's day configuration.
    explicit NTimeIntervalElement(ZQV_Framework::IntRange range);

    const ZQV_Framework::IntRange& ExecutionRange() const { return executionRange; }
    const std::vector<TimeManager::eDayPeriods>& BelogPeriods() const { return belongPeriods; }
    bool HasBlockInRange(int block) const { return executionRange.InRange(block); }
    // Every block from start to end.
    std::vector<int> GetBlocks() const;
    // The period of each block, each period once, in first-seen order.
    std::vector<TimeManager::eDayPeriods> GetBelongPeriods() const;
    // "<periods>: <length> (<start>-<end>)".
    std::string ToString() const;

    void Read(const platform::AssetReader& reader);
};

// A time-of-day window: the day blocks of the game clock's day configuration it admits. A window without
// elements admits nothing.
class NTimeInterval {
public:
    std::vector<NTimeIntervalElement> intervals;

    NTimeInterval() = default;
    explicit NTimeInterval(std::vector<NTimeIntervalElement> elements) : intervals(std::move(elements)) {}

    std::vector<NTimeIntervalElement>& Intervals() { return intervals; }
    const std::vector<NTimeIntervalElement>& Intervals() const { return intervals; }

    // Whether the block the date's time of day falls in (counted in whole seconds) is admitted.
    bool TimeInRange(platform::DateTime date) const;
    bool BlockInRange(int block) const;
    // Adds or removes one block and rebuilds the elements as runs of consecutive blocks.
    void SetBlockState(int block, bool state);
    // Every block of every element, in element order.
    std::vector<int> GetAllBlocks() const;

    void Read(const platform::AssetReader& reader);
};

}  // namespace Brackenfold::NarrativeEngine
