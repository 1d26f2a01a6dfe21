#pragma once
#include <array>
#include <string>

namespace platform {

// The culture data that date and number texts follow. The current culture is one for the whole process:
// the save manager installs its own, and a text made on an SDK or HTTP thread has the same form.
struct CultureInfo {
    std::string Name;
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongDatePattern = "dddd, dd MMMM yyyy";
    std::string ShortTimePattern = "HH:mm";
    std::string LongTimePattern = "HH:mm:ss";
    std::string FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::array<std::string, 7> DayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> AbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    bool operator==(const CultureInfo&) const = default;

    static const CultureInfo& Invariant();
    // The process's culture (the invariant one until one is set); safe from any thread.
    static const CultureInfo& Current();
    static void SetCurrent(const CultureInfo& culture);
    static void ResetCurrent();
};

}  // namespace platform
