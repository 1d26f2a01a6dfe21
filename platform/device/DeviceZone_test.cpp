/*
 * Checks the zone offsets against POSIX rules at chosen moments, and the installed-app query
 * against scripted answers. Each zone case sets TZ for the process and then puts a LocalZoneClock
 * over a FakeClock, so neither the machine's zone nor today's date affects the result. The clock
 * source, the app set and the platform are shared by the whole process, so each test begins with a
 * World of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/DeviceTimeZone.h"
#include "platform/device/InstalledApps.h"
#include "platform/engine/Application.h"
#include "platform/system/DeviceClock.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace platform::device;

namespace {
// Sets the process's time zone rules for one test (POSIX rules, so no zone database is needed) and puts
// the machine's back afterwards.
class ZoneRules {
public:
    explicit ZoneRules(const char* rules) {
        // Copied into a string before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* tz = std::getenv("TZ")) _previous = tz;
        ::setenv("TZ", rules, 1);
        ::tzset();
    }
    ~ZoneRules() {
        // A TZ that was unset has to be unset again: an empty value is still a setting and need
        // not mean the system's default zone.
        if (_previous) ::setenv("TZ", _previous->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _previous;
};
}  // namespace

TEST(DeviceTimeZone, OffsetsFollowTheZoneRulesAtTheClocksMoment) {
    testkit::World world;
    struct Case {
        const char* zone;
        const char* rules;
        DateTime utc;
        const char* base;
        const char* current;
    };
    // POSIX offsets count west of Greenwich as positive, so CET-1 is one hour ahead of universal
    // time. M3.5.0 is the last Sunday of March. Sydney's rules start in October and end in April,
    // so January has daylight saving there: base 10:00, current 11:00.
    const Case cases[] = {
        {"Madrid in July", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 7, 15, 12, 0, 0), "01:00:00", "02:00:00"},
        {"Madrid in January", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 1, 15, 12, 0, 0), "01:00:00", "01:00:00"},
        {"New York in January", "EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 1, 15, 12, 0, 0), "-05:00:00", "-05:00:00"},
        {"New York in July", "EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 7, 15, 12, 0, 0), "-05:00:00", "-04:00:00"},
        {"Sydney in January", "AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2024, 1, 15, 12, 0, 0), "10:00:00", "11:00:00"},
        {"Kolkata", "IST-5:30", DateTime(2024, 7, 15, 12, 0, 0), "05:30:00", "05:30:00"},
    };
    for (const Case& c : cases) {
        ZoneRules zone(c.rules);
        auto universal = std::make_shared<FakeClock>(c.utc);
        DeviceClock::SetSource(std::make_shared<LocalZoneClock>(universal));
        EXPECT_EQ(DeviceTimeZone::BaseUtcOffset().ToString(), c.base) << c.zone;
        EXPECT_EQ(DeviceTimeZone::UtcOffset().ToString(), c.current) << c.zone;
        // Exact equality needs a clock that does not move between the two reads, which a running
        // system clock could not give.
        EXPECT_EQ(DeviceClock::Now() - DeviceClock::UtcNow(), DeviceTimeZone::UtcOffset()) << c.zone;
    }
    // A clock of one fixed offset (a test's, or a run's --utc-offset) has no daylight saving.
    DeviceClock::SetSource(std::make_shared<FakeClock>(DateTime(2024, 7, 15), TimeSpan::FromHours(-3.5)));
    EXPECT_EQ(DeviceTimeZone::UtcOffset().ToString(), "-03:30:00");
    EXPECT_EQ(DeviceTimeZone::BaseUtcOffset().ToString(), "-03:30:00");
}

TEST(InstalledApps, AnswersFromTheScriptedSetAndAFailedQueryMeansNotInstalled) {
    testkit::World world;
    InstalledApps::SetInstalled({"com.brackenfold.otter"});
    EXPECT_TRUE(InstalledApps::IsInstalled("com.brackenfold.otter"));
    EXPECT_FALSE(InstalledApps::IsInstalled("com.brackenfold.heron"));
    // "Not installed" is a proper answer: the error stays empty, so the query has not failed.
    EXPECT_FALSE(InstalledApps::Query("com.brackenfold.heron").Failed());

    // The failure outranks the set: otter is still listed, yet installed comes back false.
    InstalledApps::SetFailure("no package manager");
    auto failed = InstalledApps::Query("com.brackenfold.otter");
    EXPECT_TRUE(failed.Failed());
    EXPECT_FALSE(failed.installed);
    EXPECT_EQ(failed.error, "no package manager");

    // With the scripted failure cleared, the platform is the only thing left that can make the
    // query fail.
    InstalledApps::SetFailure("");
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);  // the phone offers no such query there
    EXPECT_TRUE(InstalledApps::Query("com.brackenfold.otter").Failed());
    EXPECT_FALSE(InstalledApps::IsInstalled("com.brackenfold.otter"));
}

TEST(InstalledApps, ANewWorldStartsWithNoAppInstalled) {
    {
        testkit::World world;
        InstalledApps::SetInstalled({"com.brackenfold.otter"});
        InstalledApps::SetFailure("broken");
    }
    // Either leftover would show here: a kept failure through Failed(), a kept set through
    // installed.
    testkit::World next;
    auto answer = InstalledApps::Query("com.brackenfold.otter");
    EXPECT_FALSE(answer.installed);
    EXPECT_FALSE(answer.Failed());
}
