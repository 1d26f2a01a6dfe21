/*
 * Keeps one fixed table of the maker's apps and finds rows in it by enumeration value or by the
 * running app's product name. The lookups return pointers into that table, which is built on first
 * use and lives until the program ends, so a caller must not free a row.
 */
#include "services/analytics/InstalledApps.h"

#include <algorithm>
#include <cctype>

#include "platform/device/DeviceInfo.h"

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for a negative value other than
    // EOF, which a plain char can hold for a non-ASCII byte.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

std::string ToString(InstalledAppEnum app) {
    switch (app) {
        case InstalledAppEnum::Wadewell: return "Wadewell";
        case InstalledAppEnum::Nookhaven: return "Nookhaven";
        case InstalledAppEnum::Tidemoor: return "Tidemoor";
        case InstalledAppEnum::Brambleby: return "Brambleby";
    }
    // Reached only by a value cast from outside the enumeration, such as 5.
    return {};
}

const std::array<InstalledAppData, 4>& InstalledApps::AppsData() {
    static const std::array<InstalledAppData, 4> rows = {{
        {"com.brackenfold.wadewell", "com.brackenfold.wadewell", InstalledAppEnum::Wadewell},
        {"com.brackenfold.nookhaven", "com.brackenfold.nookhaven", InstalledAppEnum::Nookhaven},
        {"com.brackenfold.tidemoor", "com.brackenfold.tidemoor", InstalledAppEnum::Tidemoor},
        {"com.brackenfold.brambleby", "com.brackenfold.brambleby", InstalledAppEnum::Brambleby},
    }};
    return rows;
}

const InstalledAppData* InstalledApps::GetAppData(InstalledAppEnum app) {
    for (const auto& row : AppsData())
        if (row.appEnumName == app) return &row;
    return nullptr;
}

std::string InstalledApps::GetAppBundle(InstalledAppEnum app) {
    const InstalledAppData* row = GetAppData(app);
    return row ? ToString(row->appEnumName) : std::string();
}

const InstalledAppData* InstalledApps::GetCurrentAppData() {
    std::string product = platform::device::DeviceInfo::ProductName();
    // "Nook Haven" becomes "nookhaven" and matches; a hyphen or tab would stay and prevent the
    // match.
    std::erase(product, ' ');
    product = Lower(product);
    for (const auto& row : AppsData())
        if (Lower(ToString(row.appEnumName)) == product) return &row;
    return nullptr;
}
