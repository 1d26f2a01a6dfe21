#pragma once
#include <array>
#include <string>

// The maker's apps, each with its place in the table of installed apps.
enum class InstalledAppEnum { Wadewell = 0, Nookhaven = 10, Tidemoor = 20, Brambleby = 30 };
// The member's name ("Nookhaven"); empty for a value outside the enumeration.
std::string ToString(InstalledAppEnum app);

struct InstalledAppData {
    std::string androidBundleId;
    std::string iosBundleId;
    InstalledAppEnum appEnumName = InstalledAppEnum::Wadewell;

    const std::string& AndroidString() const { return androidBundleId; }
    // The member's name: the iOS app is asked for by its scheme, which is its name.
    std::string iOSString() const { return ToString(appEnumName); }
};

// The maker's apps by store identifier, for the installed-app query. Nothing in the game asks it yet.
class InstalledApps {
public:
    static const std::array<InstalledAppData, 4>& AppsData();
    // The first row of the app; null when there is none.
    static const InstalledAppData* GetAppData(InstalledAppEnum app);
    // The member's name of the first row of the app; empty when there is none.
    static std::string GetAppBundle(InstalledAppEnum app);
    // The row of the running app: the first whose member name, lower-cased, is the product name with its
    // blanks removed, lower-cased; null when none is.
    static const InstalledAppData* GetCurrentAppData();
};
