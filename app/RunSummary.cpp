/*
 * Gathers the closing facts of a run and formats them as text lines. ReadStored copies what
 * preferences, host policy, analytics and the notification schedule hold at that moment into the
 * summary's fields, and Lines turns those fields, along with others such as the wallets and
 * timings that ReadStored leaves alone, into output without changing them. ReadStored therefore
 * has to run before Lines for the stored part to show. PeakMemoryMb and StartupWatch supply
 * measurements: the process's peak memory and the game time at which start-up ended.
 */
#include "app/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <sys/resource.h>

#include "platform/device/Notifications.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/net/HostPolicy.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/system/DeviceClock.h"

namespace nookhaven {

namespace {
// The start-up's own defaults and placeholders for these keys.
constexpr int kSessionsDefault = 1;
// An age stored with this value is treated like a missing one.
constexpr int kNoAge = 999;
constexpr const char* kNotSet = "not set";

std::string Text(const std::optional<int>& value) { return value ? std::to_string(*value) : kNotSet; }

// "h:mm:ss", the hours not wrapped into days: how long after leaving a notification fires.
std::string Ahead(platform::TimeSpan span) {
    // Rounds to the nearest second, and a time already past becomes zero rather than a negative
    // duration.
    const auto seconds = static_cast<long long>(std::llround(std::max(0.0, span.TotalSeconds())));
    // For example, 3725 seconds give 1:02:05, and 90000 seconds give 25:00:00.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
}  // namespace

void RunSummary::ReadStored() {
    using platform::Preferences;
    // The key is tested first because GetInt alone could not tell a missing count from a stored
    // one.
    nextSession = Preferences::HasKey("MySessions") ? std::optional<int>(Preferences::GetInt("MySessions")) : std::nullopt;
    const int age = Preferences::GetInt("PlayerAge", kNoAge);
    // Needs both tests: the key may be absent, or present but still holding the placeholder.
    playerAge = Preferences::HasKey("PlayerAge") && age != kNoAge ? std::optional<int>(age) : std::nullopt;
    // A missing key and a stored empty text both end up as no user type.
    const std::string type = Preferences::GetString("UserType", "");
    userType = type.empty() ? std::nullopt : std::optional<std::string>(type);
    serviceHost = platform::net::HostPolicy::ServiceHost();
    remoteHostsAllowed = platform::net::HostPolicy::AllowRemoteHosts();
    analyticsEvents = platform::sdk::BackendAnalytics::Get().Events().size();
    userTrackingLimited = platform::sdk::EngineAnalytics::Get().UserTrackingLimited();
    // Emptied first so that a repeated call replaces the list instead of doubling it.
    notifications.clear();
    for (const platform::device::ScheduledNotification& scheduled : platform::device::Notifications::Scheduled()) {
        const platform::device::LocalNotification& n = scheduled.notification;
        // One set for the device's local time is told in universal time, like the others.
        notifications.push_back({n.title, n.fireTimeIsUtc ? n.fireTime : n.fireTime - platform::DeviceClock::UtcOffset()});
    }
    // Sorted after the conversion, since local and universal times could not be compared directly.
    // Notifications with equal times keep the order in which the schedule listed them.
    std::stable_sort(notifications.begin(), notifications.end(),
                     [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
}

// Optional parts either get a substitute text or drop their line, so the number of lines varies
// from run to run.
std::vector<std::string> RunSummary::Lines() const {
    std::vector<std::string> lines;
    lines.push_back(fmt::format("nookhaven: frames: {}, game time: {:.2f} s, wall time: {:.3f} s", frames, gameTime, wallTime));
    // An empty startupFinishedAt means start-up did not complete, and the total game time is told
    // in its place.
    lines.push_back(startupFinishedAt
                        ? fmt::format("nookhaven: start-up: finished at {:.2f} s of game time", *startupFinishedAt)
                        : fmt::format("nookhaven: start-up: not finished after {:.2f} s of game time", gameTime));
    lines.push_back(fmt::format("nookhaven: scene: {}, next session: {}, player age: {}, user type: {}",
                                scene.empty() ? "none" : scene, Text(nextSession),
                                Text(playerAge), userType.value_or(kNotSet)));
    lines.push_back(fmt::format("nookhaven: wallets: soft currency {:.0f}, hard currency {:.0f}, ad tickets {:.0f}",
                                wallets.soft, wallets.hard, wallets.adTickets));
    lines.push_back(economy ? fmt::format("nookhaven: economy: zones open {} of {}, reputation {:.0f}, player level {}", economy->zonesOpen, economy->zones,
                                          economy->reputation, economy->playerLevel)
                            : std::string("nookhaven: economy: not started"));
    // Needs the economy as well, because the player level in this line comes from there.
    if (inn && economy)
        lines.push_back(fmt::format("nookhaven: inn this session: guests served {}, coins collected {:.0f}, coins spent {:.0f}, purchases {}, "
                                    "reputation earned {:.0f}, player level {}, special visitors {}, repelled {}",
                                    inn->guestsServed, inn->coinsCollected, inn->coinsSpent, inn->purchases, inn->reputationEarned,
                                    economy->playerLevel, inn->specialVisitors, inn->visitorsRepelled));
    // These lines are taken over as they stand, with no prefix added here.
    lines.insert(lines.end(), progression.begin(), progression.end());
    // An empty host means no common one is set, so each service keeps its own.
    lines.push_back(fmt::format("nookhaven: services: host {}, outside hosts {}",
                                serviceHost.empty() ? "each service's own" : serviceHost,
                                remoteHostsAllowed ? "allowed" : "refused (loopback only)"));
    lines.push_back(fmt::format("nookhaven: analytics: events received by the backend {}, user tracking {}", analyticsEvents,
                                userTrackingLimited ? "limited" : "not limited"));
    lines.push_back(notifications.empty() ? std::string("nookhaven: notifications: none pending after the game went to the background")
                                          : fmt::format("nookhaven: notifications: {} pending after the game went to the background",
                                                        notifications.size()));
    // fireTime is in universal time by now, so leftAt has to be universal too for the difference
    // to be right. One due before leaving shows 0:00:00.
    for (const Notification& n : notifications)
        lines.push_back(fmt::format("nookhaven: notification: \"{}\" at {}, {} after leaving", n.title, n.fireTime.ToString("u"),
                                    Ahead(n.fireTime - leftAt)));
    // The whole line is left out without stats, while a missing boot time within them reads "not
    // reached".
    if (stats)
        lines.push_back(fmt::format("nookhaven: stats: boot to the first game frame {}, peak memory {:.1f} MB",
                                    stats->bootSeconds ? fmt::format("{:.3f} s", *stats->bootSeconds) : std::string("not reached"),
                                    stats->peakMemoryMb));
    lines.push_back(fmt::format("nookhaven: data folder: {}", dataDir));
    return lines;
}

// Reports the highest resident memory of the whole process so far, not the current use. A
// ru_maxrss of 204800 gives 200 MB, and a failed call gives 0.
double PeakMemoryMb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Has to be called before start-up changes the session count, because the end of start-up is
// recognised by that change. The hook's copy of the pointer keeps the watch alive until then, even
// if the caller lets go of it.
std::shared_ptr<StartupWatch> StartupWatch::Install() {
    auto watch = std::make_shared<StartupWatch>();
    // Both reads use the same default, so a first run without the key starts at 1 and does not
    // look finished until another number is stored.
    watch->_sessionsAtStart = platform::Preferences::GetInt("MySessions", kSessionsDefault);
    // Done, and gone from the frame, once the start-up is over.
    platform::Engine::Get().AddPhaseHookUntilDone(platform::FramePhase::EndOfFrame, [watch] {
        // Any difference counts: with 4 at the start, the frame that ends with 5 stored is the one
        // recorded. Returning false keeps the hook for the next frame.
        if (platform::Preferences::GetInt("MySessions", kSessionsDefault) == watch->_sessionsAtStart) return false;
        watch->_finishedAt = platform::Time::timeAsDouble();
        return true;
    });
    return watch;
}

}  // namespace nookhaven
