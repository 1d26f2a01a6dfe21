#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

// The phone's installed-app query (Android's package manager): whether an app with a package name is on
// the device. The headless device answers from a scripted set of package names; a query can be made to
// fail, and it fails on platforms other than Android, where the phone offers no such query. A failed
// query means "not installed" to every caller.
class InstalledApps {
public:
    struct Answer {
        bool installed = false;
        std::string error;  // why the query failed; empty when it answered
        bool Failed() const { return !error.empty(); }
    };
    static Answer Query(std::string_view packageName);
    static bool IsInstalled(std::string_view packageName) { return Query(packageName).installed; }

    // ---- for tests ----
    static void SetInstalled(std::vector<std::string> packageNames);
    // Every later query fails with this reason ("" answers again).
    static void SetFailure(std::string reason);
    static void Reset();
};

}  // namespace platform::device
