/*
 * Decides whether a time of day falls in admitted blocks, where the game clock's configuration
 * sets the length of a block and the number in a day. TimeInRange turns the date into a block
 * number and asks the elements through BlockInRange. Each element holds a run of blocks and the
 * day periods they touch. Those periods are looked up when the element is built from a range or
 * read, so a later change of the configuration does not reach them. SetBlockState flattens all
 * elements into block numbers and builds new ones.
 */
#include "narrative/dates/NTimeInterval.h"

#include <algorithm>
#include <atomic>

#include "core/time/NTimeManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using TimeManager::eDayPeriods;
using TimeManager::NTimeManager;

namespace {

const char* PeriodName(eDayPeriods period) {
    switch (period) {
        case eDayPeriods::Sunrrise: return "Sunrrise";
        case eDayPeriods::Day: return "Day";
        case eDayPeriods::Night: return "Night";
        default: return "none";
    }
}

// The day's structure: the clock's configuration, or the default one when it is missing (the clock logs that).
struct DayBlocks {
    // These defaults make a block one hour, so block numbers equal the hours 0 to 23.
    int64_t blockSeconds = 3600;
    int64_t blocksPerDay = 24;
};

DayBlocks CurrentDayBlocks() {
    DayBlocks blocks;
    if (const TimeManager::TimeConfiguration* config = NTimeManager::Config()) {
        blocks.blockSeconds = config->blockDuration();
        blocks.blocksPerDay = config->dayDuration;
    }
    return blocks;
}

}  // namespace

// ---- elements ----

NTimeIntervalElement::NTimeIntervalElement(ZQV_Framework::IntRange range) : executionRange(range) {
    // The lookup walks the blocks of executionRange, which the initializer list has already set.
    belongPeriods = GetBelongPeriods();
}

void NTimeIntervalElement::Read(const platform::AssetReader& reader) {
    reader.ReadRecord("executionRange", [this](const platform::AssetReader& r) {
        r.Read("start", executionRange.start);
        r.Read("end", executionRange.end);
    });
    // The periods are not read from the asset; they are derived again from the range just read.
    belongPeriods = GetBelongPeriods();
}

std::vector<int> NTimeIntervalElement::GetBlocks() const {
    std::vector<int> blocks;
    // The 64-bit counter lets the loop end even when the range ends at the largest int. A start
    // above the end gives no blocks.
    for (int64_t b = executionRange.start; b <= executionRange.end; ++b) blocks.push_back(static_cast<int>(b));
    return blocks;
}

std::vector<eDayPeriods> NTimeIntervalElement::GetBelongPeriods() const {
    std::vector<eDayPeriods> periods;
    const TimeManager::TimeConfiguration* config = NTimeManager::Config();
    // Without a configuration the list stays empty, and ToString then has no names before its
    // colon.
    if (!config) return periods;
    for (int block : GetBlocks()) {
        const eDayPeriods period = config->GetPeriobByBlockIndex(block);
        if (std::find(periods.begin(), periods.end(), period) == periods.end()) periods.push_back(period);
    }
    return periods;
}

std::string NTimeIntervalElement::ToString() const {
    std::string names;
    for (eDayPeriods period : belongPeriods) {
        if (!names.empty()) names += ", ";
        names += PeriodName(period);
    }
    return names + ": " + std::to_string(executionRange.Lenght()) + " (" + std::to_string(executionRange.start) + "-" +
           std::to_string(executionRange.end) + ")";
}

// ---- the window ----

void NTimeInterval::Read(const platform::AssetReader& reader) { reader.ReadRecords("intervals", intervals); }

bool NTimeInterval::TimeInRange(platform::DateTime date) const {
    const DayBlocks day = CurrentDayBlocks();
    // Both values are divisors below, so zero must not get past this point.
    if (day.blockSeconds <= 0 || day.blocksPerDay <= 0) {
        static std::atomic<uint64_t> loggedWorld{~uint64_t{0}};
        // Keeps the world count of the last report, so the error is logged once per started world
        // and not at each query. The atomic exchange lets a single caller log when several threads
        // arrive together. The initial value has all bits set, so the first report differs from an
        // ordinary count.
        if (loggedWorld.exchange(platform::Engine::WorldsStarted()) != platform::Engine::WorldsStarted())
            platform::Log::Error("[NTimeInterval] The day configuration has blocks of " + std::to_string(day.blockSeconds) +
                                 " seconds and " + std::to_string(day.blocksPerDay) +
                                 " blocks a day; no time-of-day window admits a date.");
        return false;
    }
    // Whole seconds, so the last fraction of a block never counts as the next one.
    const int64_t seconds = date.TimeOfDay().Ticks() / platform::TimeSpan::TicksPerSecond;
    // With blocks of 3600 seconds, 13:45:30 is second 49530 and falls in block 13. The remainder
    // folds times past the last block back to the start: with 10 blocks a day, 13 becomes 3.
    const int64_t block = (seconds / day.blockSeconds) % day.blocksPerDay;
    return BlockInRange(static_cast<int>(block));
}

bool NTimeInterval::BlockInRange(int block) const {
    return std::any_of(intervals.begin(), intervals.end(), [block](const NTimeIntervalElement& e) { return e.HasBlockInRange(block); });
}

std::vector<int> NTimeInterval::GetAllBlocks() const {
    std::vector<int> blocks;
    for (const NTimeIntervalElement& element : intervals)
        for (int b : element.GetBlocks()) blocks.push_back(b);
    return blocks;
}

void NTimeInterval::SetBlockState(int block, bool state) {
    std::vector<int> blocks = GetAllBlocks();
    if (state) {
        blocks.push_back(block);
    } else if (auto it = std::find(blocks.begin(), blocks.end(), block); it != blocks.end()) {
        blocks.erase(it);
    }
    // The scan below compares neighbours only, so it finds the runs only in sorted numbers.
    std::sort(blocks.begin(), blocks.end());
    // The old elements can go now, as their blocks were copied out above. Removing block 9 from a
    // run of 8 to 10 leaves two elements, 8-8 and 10-10.
    intervals.clear();
    // Runs of consecutive numbers; a repeated number ends a run.
    for (size_t i = 0; i < blocks.size();) {
        size_t j = i;
        while (j + 1 < blocks.size() && static_cast<int64_t>(blocks[j + 1]) == static_cast<int64_t>(blocks[j]) + 1) ++j;
        // Building from a range also looks up the day periods of the new element.
        intervals.emplace_back(ZQV_Framework::IntRange(blocks[i], blocks[j]));
        i = j + 1;
    }
}

}  // namespace Brackenfold::NarrativeEngine
