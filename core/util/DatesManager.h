#pragma once
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace ZQV_Framework {

// Named dates kept in the stored preferences: index entries "SavedDateKey_0", "SavedDateKey_1", ... hold
// the names, and each name holds its date as the current culture's general date-time text (local time).
class DatesManager {
public:
    static constexpr std::string_view DateKey = "SavedDateKey_";

    // Sets the date of `key` (adding it when new), then writes all dates.
    static void UpdateDate(std::string_view key, platform::DateTime date);
    // The date of `key`, or DateTime::MinValue() when there is none.
    static platform::DateTime GetDate(std::string_view key);
    // Replaces the dates in memory by the stored ones.
    static void LoadData();
    // Writes every date in memory; drops a left-over index entry just past the written ones.
    static void SaveData();
    static bool DataLoaded();
};

}  // namespace ZQV_Framework
