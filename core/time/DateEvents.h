#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace Brackenfold::TimeManager {

// Dates under names (the next shop deal, ...), kept directly in the stored preferences: "SavedTime_Key_0",
// "SavedTime_Key_1", ... hold the names in the order they were first added, and each name holds its date
// as the process culture's general date and time text. Loaded once, on first use; every write rewrites
// the whole list. Main thread.
class DateEvents {
public:
    static constexpr std::string_view PositionKey = "SavedTime_Key_";

    // The date stored under `Key`, or DateTime::MinValue() when there is none.
    static platform::DateTime GetDate(std::string_view Key);
    // Sets the date of `Key`, adding the name when it is new, then saves the whole list.
    static void UpdateDatePair(std::string_view Key, platform::DateTime dateString);
    // Adds a name with a date given as text when the name is not yet present (a present name keeps its
    // date). False when the text is not a date (logged; nothing added).
    static bool AddDatePair(std::string_view Key, std::string_view dateString);
    // Reads every stored name. A name without a date, or whose date text does not read, is left out (the
    // latter logged) and its stored text is kept.
    static void LoadDateData();
    static void SaveDates();
    static bool DataLoaded();

    static std::string DateToString(platform::DateTime iDate);
    // The text read in the process culture; a date without zone is local time. Nothing when it is not a date.
    static std::optional<platform::DateTime> StringToDate(std::string_view iDate);
};

}  // namespace Brackenfold::TimeManager
